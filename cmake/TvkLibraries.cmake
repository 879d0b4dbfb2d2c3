# Helpers that turn each subsystem folder into its libraries, test programs and benchmarks.
#
# Sources are found by globbing the folder, so adding a file needs no CMake edit. A folder without
# sources yet becomes an interface library, so the dependency graph stands from the start.

set(TVK_SRC ${PROJECT_SOURCE_DIR}/src)
set(TVK_LOGIC_LIBS "")

# tvk_logic_library(name dep...): src/<name>/**/*.cpp but ui/ -> tvk_<name>, Qt-free.
function(tvk_logic_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${TVK_SRC}/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/${name}/ui/")
  set(deps "")
  foreach(dep IN LISTS ARGN)
    list(APPEND deps tvk_${dep})
  endforeach()
  if(sources)
    add_library(tvk_${name} STATIC ${sources})
    target_include_directories(tvk_${name} PUBLIC ${TVK_SRC})
    target_link_libraries(tvk_${name} PUBLIC ${deps})
  else()
    add_library(tvk_${name} INTERFACE)
    target_include_directories(tvk_${name} INTERFACE ${TVK_SRC})
    target_link_libraries(tvk_${name} INTERFACE ${deps})
  endif()
  set(TVK_LOGIC_LIBS ${TVK_LOGIC_LIBS} tvk_${name} PARENT_SCOPE)
endfunction()

# tvk_ui_library(name): src/<name>/ui/*.cpp -> tvk_<name>_ui, linking Qt and tvk_<name>.
# Every ui library also links the platform windows (QtUi), except the platform's own.
function(tvk_ui_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${TVK_SRC}/${name}/ui/*.cpp)
  list(FILTER sources EXCLUDE REGEX "ScriptedUi\\.cpp$")
  set(deps tvk_${name} Qt6::Widgets)
  if(NOT name STREQUAL "platform")
    list(APPEND deps tvk_platform_ui)
  endif()
  if(sources)
    add_library(tvk_${name}_ui STATIC ${sources})
    set_target_properties(tvk_${name}_ui PROPERTIES AUTOMOC ON)
    target_include_directories(tvk_${name}_ui PUBLIC ${TVK_SRC})
    target_link_libraries(tvk_${name}_ui PUBLIC ${deps})
  else()
    add_library(tvk_${name}_ui INTERFACE)
    target_link_libraries(tvk_${name}_ui INTERFACE ${deps})
  endif()
endfunction()
