# The ВО export layout over the shared export frame (plain C++).
add_library(kv_vo_export STATIC vo_export.cpp)
target_link_libraries(kv_vo_export PUBLIC kv_office kv_data)
kvotar_warnings(kv_vo_export)
