# Written documents read back part by part with pugixml; the report tests read theirs with it too.
add_library(kv_docx_read_back STATIC docx_read_back.cpp docx_resolved_format.cpp)
target_include_directories(kv_docx_read_back PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(kv_docx_read_back PUBLIC pugixml::pugixml PRIVATE kv_zip_read_back)
kvotar_warnings(kv_docx_read_back)

# The document engine and its steps. The small report writes its cells with the report's own
# cell writer.
add_executable(office_word_tests word_document_test.cpp word_app_test.cpp)
target_include_directories(office_word_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(office_word_tests PRIVATE
  KVOTAR_REPORT_TEMPLATE="${KVOTAR_TEMPLATE_DIR}/Pril.doc"
  KVOTAR_FORM_TEMPLATE="${KVOTAR_TEMPLATE_DIR}/Pril/F2_1.doc")
target_link_libraries(office_word_tests PRIVATE kv_word kv_sheet kv_spo_report kv_docx_read_back
  kv_test_support GTest::gtest_main)
add_dependencies(office_word_tests kvotar_word_templates)
kvotar_warnings(office_word_tests)
gtest_discover_tests(office_word_tests DISCOVERY_MODE PRE_TEST)

# Hostile templates and the package layer under both engines; the saves' syncs are watched by
# a stand-in for fsync.
add_executable(package_tests package_test.cpp)
target_include_directories(package_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(package_tests PRIVATE
  KVOTAR_REPORT_TEMPLATE="${KVOTAR_PROGRAM_DIR}/Pril.doc"
  KVOTAR_SHEET_TEMPLATE="${KVOTAR_PROGRAM_DIR}/Vigruzka")
target_link_libraries(package_tests PRIVATE kv_word kv_sheet PkgConfig::LIBZIP GTest::gtest_main
  ${CMAKE_DL_LIBS})
add_dependencies(package_tests kvotar_word_templates kvotar_vigruzka)
kvotar_warnings(package_tests)
gtest_discover_tests(package_tests DISCOVERY_MODE PRE_TEST)
