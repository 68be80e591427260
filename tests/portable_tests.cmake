# The core's tests that need no reference from the C library (glibc's
# strtold and printf are the native oracles): one list, taken by the native
# test program and by the Windows builds' (tests/windows), so that every
# test that can run on the program users get does.
set(QUINDARA_PORTABLE_CORE_TESTS
  number_reader_tests.cpp
  number_writer_tests.cpp
  arithmetic_tests.cpp
  process_tests.cpp
  worked_example_tests.cpp
  curve_query_tests.cpp
  design_length_tests.cpp
  design_check_tests.cpp
  profile_design_check_tests.cpp
  published_example_tests.cpp
  accuracy_tests.cpp
  evaluation_order_tests.cpp
  profile_tests.cpp
  profile_accuracy_tests.cpp
  profile_circular_tests.cpp
  compact_text_tests.cpp
  exact_decimal_tests.cpp
)
# The native test program's alone: its oracles are the C library's.
set(QUINDARA_NATIVE_CORE_TESTS
  oracle_tests.cpp
)
