# Writes the module's size in bytes beside it, as MODULE.size.
file(SIZE ${MODULE} size)
file(WRITE ${MODULE}.size ${size})
