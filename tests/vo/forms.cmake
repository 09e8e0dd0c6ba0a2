# The ВО workbook and its value dialog, driven through their object names on the offscreen
# platform.
add_library(kv_vo_test_fixture STATIC vo_fixture.cpp)
target_link_libraries(kv_vo_test_fixture PUBLIC kv_vo kv_form_test_support)
set_target_properties(kv_vo_test_fixture PROPERTIES AUTOMOC ON)
kvotar_warnings(kv_vo_test_fixture)

kvotar_offscreen_tests(kv_vo_test_fixture
  vo_workbook_test vo_dialog_test vo_single_values_test vo_layout_test)
