# Written workbooks are read back with pugixml; both exports' tests use the reader.
add_library(kv_xlsx_read_back STATIC xlsx_read_back.cpp)
target_include_directories(kv_xlsx_read_back PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(kv_xlsx_read_back PUBLIC pugixml::pugixml PRIVATE kv_zip_read_back)
kvotar_warnings(kv_xlsx_read_back)

# The spreadsheet engine and the export frame.
add_executable(sheet_tests sheet_workbook_test.cpp export_file_name_test.cpp
  select_folder_test.cpp)
target_include_directories(sheet_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(sheet_tests PRIVATE
  KVOTAR_SHEET_TEMPLATE="${KVOTAR_TEMPLATE_DIR}/Vigruzka")
target_link_libraries(sheet_tests PRIVATE kv_sheet kv_export_frame kv_test_support
  kv_xlsx_read_back GTest::gtest_main)
add_dependencies(sheet_tests kvotar_vigruzka)
kvotar_warnings(sheet_tests)
gtest_discover_tests(sheet_tests DISCOVERY_MODE PRE_TEST)
