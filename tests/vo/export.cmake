# The ВО export on a test database of its own; saved workbooks are read back with the office
# tests' reader.
add_executable(vo_export_tests vo_export_test.cpp)
target_link_libraries(vo_export_tests PRIVATE kv_vo_export kv_data kv_test_support
  kv_xlsx_read_back GTest::gtest_main)
kvotar_warnings(vo_export_tests)
gtest_discover_tests(vo_export_tests DISCOVERY_MODE PRE_TEST)
