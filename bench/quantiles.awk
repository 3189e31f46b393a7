# Quantiles of a list of numbers kept as one blank-separated string, as the
# benchmark scripts gather them: quantile(list, 0.5) is the median, 0 the
# least, 0.25 and 0.75 the quartiles, interpolated between neighbours.
function sorted(list, v,   k, i, j, t) {
    k = split(list, v, " ")
    for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return k
}
function quantile(list, at,   v, k, place, below) {
    k = sorted(list, v)
    place = 1 + at * (k - 1)
    below = int(place)
    return below >= k ? v[k] : v[below] + (v[below + 1] - v[below]) * (place - below)
}

# The cells the benchmark scripts' Markdown tables share: a list's median,
# least and quartiles divided by scale, each followed by unit (" ms", or ""),
# and a list's median and least over another's.
function spread(list, scale, unit) {
    return sprintf(" %.1f%s | %.1f%s | %.1f–%.1f%s |", quantile(list, 0.5) / scale, unit, quantile(list, 0) / scale, unit,
        quantile(list, 0.25) / scale, quantile(list, 0.75) / scale, unit)
}
function ratios(list, other) {
    return sprintf(" %.2f | %.2f |", quantile(list, 0.5) / quantile(other, 0.5), quantile(list, 0) / quantile(other, 0))
}
