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
