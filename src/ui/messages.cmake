# The Qt message boxes and folder browser behind Messages and FolderChooser.
add_library(kv_qt_services STATIC qt_messages.cpp qt_folder_chooser.cpp)
target_link_libraries(kv_qt_services PUBLIC kv_services Qt6::Widgets)
set_target_properties(kv_qt_services PROPERTIES AUTOMOC ON)
kvotar_warnings(kv_qt_services)
