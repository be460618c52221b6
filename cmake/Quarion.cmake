# Helpers shared by every folder's CMakeLists.txt.

# Precompiled headers for a build folder without a compiler launcher (a fresh
# build, as CI's): the system headers nearly every file includes are parsed
# once, not once a file. A folder built through ccache goes without, as
# ccache does not cache them. One header for the libraries, one with
# GoogleTest for the tests; each is compiled once and reused by every target
# of its kind. A header is only taken by a file compiled with every macro it
# was made with, so it is made with Qt's include folders but without the
# QT_*_LIB macros, which vary by target; QT_NO_DEBUG, which Qt's headers
# read, and Qt's -fPIC are given to every target that takes it.
set(QUARION_PCH_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdint> <cstdio> <cstring> <functional> <map> <memory>
  <optional> <set> <span> <string> <string_view> <utility> <variant> <vector>
  <QObject> <QString> <QVariant> <QDateTime> <QHash> <QMap> <QList>
  <QImage> <QKeyEvent> <QPainter>
  <QApplication> <QWidget> <QLineEdit> <QLabel> <QVBoxLayout> <QGridLayout> <QComboBox> <QTabWidget>
  <QPushButton> <QHeaderView> <QTableView>)
set(QUARION_PCH_DEFINITIONS $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG> QT_NO_VERSION_TAGGING)
# A file that takes the shared header takes Qt's headers, and with them a
# reference to Qt's version tag, whether or not its target links Qt: the tag
# is left out (QT_NO_VERSION_TAGGING). Through the shared header, GCC 12's
# flow warnings fire on the standard library's inlined string code (array
# bounds of a moved std::string): those are left to the builds without the
# header (ccache's), which check the same code with every warning.
set(QUARION_PCH_OPTIONS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict
  -Wno-maybe-uninitialized)
option(QUARION_PCH "Precompiled system headers for a build without a compiler launcher" ON)
if(QUARION_PCH AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/quarion_pch.cpp CONTENT "// Owner of a precompiled header.\n")
  foreach(kind libs tests)
    add_library(quarion_pch_${kind} OBJECT ${CMAKE_BINARY_DIR}/quarion_pch.cpp)
    set_target_properties(quarion_pch_${kind} PROPERTIES AUTOMOC OFF)
    foreach(qt Qt6::Platform Qt6::Core Qt6::Gui Qt6::Widgets)
      if(TARGET ${qt})
        target_include_directories(quarion_pch_${kind} SYSTEM PRIVATE
          $<TARGET_PROPERTY:${qt},INTERFACE_INCLUDE_DIRECTORIES>)
      endif()
    endforeach()
    target_compile_definitions(quarion_pch_${kind} PRIVATE ${QUARION_PCH_DEFINITIONS})
    target_compile_options(quarion_pch_${kind} PRIVATE ${QUARION_PCH_OPTIONS})
  endforeach()
  target_precompile_headers(quarion_pch_libs PRIVATE ${QUARION_PCH_HEADERS})
  target_link_libraries(quarion_pch_tests PRIVATE GTest::gtest)
  target_compile_options(quarion_pch_tests PRIVATE -O0)
  target_precompile_headers(quarion_pch_tests PRIVATE ${QUARION_PCH_HEADERS} <fstream> <sstream>
    <filesystem> <gtest/gtest.h>)
endif()

# A target compiled with the libraries' (libs) or the tests' (tests) header.
# With the headers (a fresh build) the tests' own files are compiled
# unoptimised: they are most of the build's files and what they test is the
# module, built as scripts/build says. A library of the tests takes the
# libraries' header and is built as the module, as the benchmarks link it too.
function(quarion_use_pch target kind)
  get_target_property(type ${target} TYPE)
  if(kind STREQUAL "tests" AND NOT type MATCHES "^(EXECUTABLE|OBJECT_LIBRARY)$")
    set(kind libs)
  endif()
  if(TARGET quarion_pch_${kind})
    if(kind STREQUAL "tests")
      target_compile_options(${target} PRIVATE -O0)
    endif()
    target_precompile_headers(${target} REUSE_FROM quarion_pch_${kind})
    target_compile_definitions(${target} PRIVATE ${QUARION_PCH_DEFINITIONS})
    # As Qt's own targets ask; a test without Qt would otherwise be -fPIE.
    target_compile_options(${target} PRIVATE -fPIC ${QUARION_PCH_OPTIONS})
  endif()
endfunction()

# A platform library: shared, default visibility. The host and the module
# both link it, so its classes and exception types are one across the boundary.
function(quarion_platform_library name)
  add_library(${name} SHARED ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  quarion_use_pch(${name} libs)
endfunction()

# A piece of the module: a static library whose objects go whole into
# libquarion.so, which shows the host its entry points only (its version
# script), and into the tests' shared build of the module, which shows the
# tests everything. The objects are compiled once for both.
function(quarion_module_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  quarion_use_pch(${name} libs)
  set_property(GLOBAL APPEND PROPERTY QUARION_MODULE_PARTS ${name})
endfunction()

# The module's pieces linked whole into one shared library, with what they
# need from outside the module as its public links.
function(quarion_link_pieces target)
  get_property(parts GLOBAL PROPERTY QUARION_MODULE_PARTS)
  set(outside "")
  foreach(part IN LISTS parts)
    get_target_property(links ${part} INTERFACE_LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link AND NOT link IN_LIST parts AND NOT link IN_LIST outside)
        list(APPEND outside ${link})
      endif()
    endforeach()
  endforeach()
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${parts} -Wl,--no-whole-archive)
  target_link_libraries(${target} PUBLIC ${outside})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# A test binary of GoogleTest cases, run offscreen, with the private
# database server's socket folder and the built module at hand.
function(quarion_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  quarion_test_executable(${name} GTest::gtest_main SOURCES ${T_SOURCES} LIBS ${T_LIBS})
  # One process per binary: a binary clones its database once for all its cases.
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()

# The test files of a folder in one binary: one link and one moc step for all
# of them. ctest still runs each file as a test of its own, named PREFIX and
# the file's name, in a process of its own (its own database), in parallel
# with the others. A file with a main of its own stays a binary of its own,
# named as its test.
function(quarion_test_files binary)
  cmake_parse_arguments(T "" "PREFIX" "SOURCES;LIBS" ${ARGN})
  set(files "")
  set(sources "")
  foreach(src IN LISTS T_SOURCES)
    get_filename_component(file ${src} NAME)
    get_filename_component(name ${src} NAME_WE)
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
    file(STRINGS ${path} mains REGEX "^int main\\(")
    if(mains)
      quarion_test(${T_PREFIX}${name} SOURCES ${src} LIBS ${T_LIBS})
    else()
      list(APPEND files ${file})
      list(APPEND sources ${src})
    endif()
  endforeach()
  if(NOT sources)
    return()
  endif()
  set(T_SOURCES ${sources})
  list(JOIN files "," joined)
  add_library(${binary}_main OBJECT ${CMAKE_SOURCE_DIR}/tests/support/TestsByFile.cpp)
  set_target_properties(${binary}_main PROPERTIES AUTOMOC OFF)
  quarion_use_pch(${binary}_main tests)
  target_link_libraries(${binary}_main PRIVATE GTest::gtest)
  target_compile_definitions(${binary}_main PRIVATE QUARION_TEST_FILES="${joined}")
  quarion_test_executable(${binary} ${binary}_main SOURCES ${T_SOURCES} LIBS ${T_LIBS})
  foreach(src IN LISTS T_SOURCES)
    get_filename_component(file ${src} NAME)
    get_filename_component(name ${src} NAME_WE)
    add_test(NAME ${T_PREFIX}${name} COMMAND ${binary} --gtest_color=no --file=${file})
    set_tests_properties(${T_PREFIX}${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
  endforeach()
endfunction()

# The executable of quarion_test and quarion_test_files, with MAIN as its main.
function(quarion_test_executable name main)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  quarion_use_pch(${name} tests)
  # A test of the module's code links the one shared build of all its pieces
  # (quarion_module_library), so every piece's start-up registration runs as
  # in libquarion.so and no test binary carries a copy of the module.
  get_property(parts GLOBAL PROPERTY QUARION_MODULE_PARTS)
  set(libs "")
  set(needs_parts FALSE)
  foreach(lib IN LISTS T_LIBS)
    if(lib IN_LIST parts)
      set(needs_parts TRUE)
    else()
      list(APPEND libs ${lib})
    endif()
  endforeach()
  if(needs_parts)
    list(PREPEND libs quarion_module_library)
  endif()
  target_link_libraries(${name} PRIVATE ${libs} GTest::gtest ${main})
  target_compile_definitions(${name} PRIVATE
    QUARION_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QUARION_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
endfunction()

# The SOAP engine, where the hostile replies are parsed, built once under
# AddressSanitizer and UBSan for every sanitized test binary that reads
# replies through it; what is built on the engine (the services' records)
# goes into those binaries unsanitized. Object libraries: every object goes
# into the binary that links them, start-up registrations included.
function(quarion_sanitized_soap_engine)
  if(TARGET quarion_soap_sanitized)
    return()
  endif()
  get_target_property(sources quarion_soap SOURCES)
  list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/platform/soap/)
  add_library(quarion_soap_sanitized OBJECT ${sources})
  target_include_directories(quarion_soap_sanitized PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(quarion_soap_sanitized PUBLIC quarion_http quarion_rtl Qt6::Core)
  quarion_sanitize(quarion_soap_sanitized)
endfunction()

# A test binary built again under AddressSanitizer and UBSan. Unoptimised with
# line tables only: at -O2 -g the instrumented message tables take minutes a
# file to compile, and these binaries are about finding faults, not speed.
function(quarion_sanitize name)
  target_compile_options(${name} PRIVATE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O0 -g1)
  # Flags of their own: the shared header does not fit them.
  set_target_properties(${name} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
  target_link_options(${name} PRIVATE -fsanitize=address,undefined)
endfunction()

# Every target of a folder and of the folders below it.
function(quarion_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    quarion_targets_below(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# CMake's moc step of a target looks again only at the files its last run
# read, so a source or header new to a build folder made before it is never
# moc'd (an undefined vtable at the link). A new header in a source folder
# re-runs the configuration (the globs below), and a target whose files have
# changed since the last configuration has its moc step run again; the moc
# steps of the other targets stay as they are.
function(quarion_refresh_moc_steps)
  quarion_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(type ${target} TYPE)
    if(NOT automoc OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(files "")
    set(dirs "")
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
      list(APPEND files ${path})
      cmake_path(GET path PARENT_PATH dir)
      list(APPEND dirs ${dir})
    endforeach()
    list(REMOVE_DUPLICATES dirs)
    foreach(dir IN LISTS dirs)
      cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${dir} in_tree)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${dir} generated)
      if(in_tree AND NOT generated)
        file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
        list(APPEND files ${headers})
      endif()
    endforeach()
    list(SORT files)
    list(REMOVE_DUPLICATES files)
    set(seen ${binary_dir}/CMakeFiles/${target}_autogen.dir/quarion_files.txt)
    set(before "")
    if(EXISTS ${seen})
      file(READ ${seen} before)
    endif()
    if(NOT before STREQUAL "${files}")
      file(REMOVE ${binary_dir}/${target}_autogen/timestamp)
      file(WRITE ${seen} "${files}")
    endif()
  endforeach()
endfunction()
