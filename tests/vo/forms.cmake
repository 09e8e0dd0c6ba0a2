# The ВО workbook and its value dialog, driven through their object names on the offscreen
# platform.
add_library(kv_vo_test_fixture STATIC vo_fixture.cpp)
target_link_libraries(kv_vo_test_fixture PUBLIC kv_vo kv_test_support Qt6::Test)
kvotar_warnings(kv_vo_test_fixture)

foreach(test vo_workbook_test vo_dialog_test vo_single_values_test vo_layout_test)
  add_executable(${test} ${test}.cpp)
  target_link_libraries(${test} PRIVATE kv_vo_test_fixture)
  kvotar_warnings(${test})
  add_test(NAME ${test} COMMAND ${test})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endforeach()
