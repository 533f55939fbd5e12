# The warnings the code is kept clean of, on for every target of every build. Continuous
# integration makes them errors with CMAKE_COMPILE_WARNING_AS_ERROR. -Wconversion stays off: the
# tests' bitmap builders narrow sizes on purpose, in many places.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow)
