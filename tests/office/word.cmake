# The document engine and its steps: written packages are read back with pugixml.
add_executable(office_word_tests word_document_test.cpp word_app_test.cpp docx_read_back.cpp)
target_include_directories(office_word_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(office_word_tests PRIVATE
  KVOTAR_REPORT_TEMPLATE="${KVOTAR_PROGRAM_DIR}/Pril.doc"
  KVOTAR_FORM_TEMPLATE="${KVOTAR_PROGRAM_DIR}/Pril/F2_1.doc")
target_link_libraries(office_word_tests PRIVATE kv_word kv_sheet kv_test_support
  pugixml::pugixml GTest::gtest_main)
add_dependencies(office_word_tests kvotar_word_templates)
kvotar_warnings(office_word_tests)
gtest_discover_tests(office_word_tests DISCOVERY_MODE PRE_TEST)
