# Helpers shared by every folder's CMakeLists.txt.

# A platform library: shared, default visibility. The host and the module
# both link it, so its classes and exception types are one across the boundary.
function(quarion_platform_library name)
  add_library(${name} SHARED ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# A piece of the module: static, hidden visibility, linked whole into
# libquarion.so so its entry points are kept. Tests link it directly.
function(quarion_module_library name)
  add_library(${name} STATIC ${ARGN})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY QUARION_MODULE_PARTS ${name})
endfunction()

# A test binary of GoogleTest cases, run offscreen, with the private
# database server's socket folder and the built module at hand.
function(quarion_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # A test of the module's code gets every piece of it, linked whole as in
  # libquarion.so, so the pieces' start-up registrations run as they do
  # there; the whole pieces come first so no piece is also pulled in part.
  get_property(parts GLOBAL PROPERTY QUARION_MODULE_PARTS)
  set(others "")
  set(needs_parts FALSE)
  foreach(lib IN LISTS T_LIBS)
    if(lib IN_LIST parts)
      set(needs_parts TRUE)
    else()
      list(APPEND others ${lib})
    endif()
  endforeach()
  if(needs_parts)
    target_link_libraries(${name} PRIVATE -Wl,--whole-archive ${parts} -Wl,--no-whole-archive)
  endif()
  target_link_libraries(${name} PRIVATE ${others} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    QUARION_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QUARION_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
  # One process per binary: a binary clones its database once for all its cases.
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()
