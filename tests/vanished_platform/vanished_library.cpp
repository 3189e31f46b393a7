// The library the plugin needs; the plugin is not told where it lies.
void vanishedLibrary() {}
