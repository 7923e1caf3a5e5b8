# CMake functions shared by every folder.

# companion_library(NAME SOURCES... DEPS ...): a layer target, include root at src/.
function(companion_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(rel MATCHES "^src/" AND NOT rel MATCHES "^src/hosts")
    companion_host_library(${name})
  endif()
endfunction()

# companion_test(NAME SOURCES... DEPS ...): a GoogleTest executable registered with CTest.
function(companion_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# companion_journey_test(NAME SOURCES...): tests on the harness of tests/support; every
# screen of the build is linked in.
function(companion_journey_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS} GTest::gtest_main)
  companion_link_host_libraries(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "journey;${ARG_LABELS}")
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt, in name order.
function(companion_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Every library under src/ but the hosts' own is a host library: its start-up registrations (screens, the
# application) are kept whole in the programs that show screens (the window, the headless
# driver, the harness), so that a feature registers itself by being linked and nothing else.
function(companion_host_library name)
  set_property(GLOBAL APPEND PROPERTY COMPANION_HOST_LIBRARIES ${name})
endfunction()

# companion_link_host_libraries(TARGET): links every host library into TARGET, whole, once the
# whole tree is configured (so that libraries defined later count too).
function(companion_link_host_libraries target)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _companion_link_host_libraries [[${target}]])")
endfunction()

function(_companion_link_host_libraries target)
  get_property(libs GLOBAL PROPERTY COMPANION_HOST_LIBRARIES)
  foreach(lib IN LISTS libs)
    if(TARGET ${lib})
      target_link_libraries(${target} PRIVATE -Wl,--whole-archive $<TARGET_FILE:${lib}> -Wl,--no-whole-archive ${lib})
      add_dependencies(${target} ${lib})
    endif()
  endforeach()
endfunction()

# companion_reply_rows(NAME SOURCES...): a feature's reply rows (protocol/ReplyRows.h), a library
# of their own beside the feature's scenes. They register at start-up, so they are linked whole:
# as host libraries into the programs that show screens, and into what
# companion_link_reply_rows names (the reply tests, the reply fuzzing).
function(companion_reply_rows name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  companion_library(${name} SOURCES ${ARG_SOURCES} DEPS protocol)
  set_property(GLOBAL APPEND PROPERTY COMPANION_REPLY_LIBRARIES ${name})
endfunction()

# companion_link_reply_rows(TARGET): links every feature's reply rows into TARGET, whole, once
# the whole tree is configured; a library passes them on to what links it.
function(companion_link_reply_rows target)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _companion_link_reply_rows [[${target}]])")
endfunction()

function(_companion_link_reply_rows target)
  get_target_property(type ${target} TYPE)
  set(scope INTERFACE)
  if(type STREQUAL "EXECUTABLE")
    set(scope PRIVATE)
  endif()
  # One pair of flags around them all: a flag repeated in what a target passes on is kept once.
  get_property(libs GLOBAL PROPERTY COMPANION_REPLY_LIBRARIES)
  set(files)
  foreach(lib IN LISTS libs)
    list(APPEND files $<TARGET_FILE:${lib}>)
  endforeach()
  target_link_libraries(${target} ${scope} -Wl,--whole-archive ${files} -Wl,--no-whole-archive ${libs})
endfunction()

# The generated resource tree (pictures now; the edition folders the search paths expect) and
# the index of every picture in it, one path a line, relative to the tree.
set(COMPANION_RESOURCES ${PROJECT_BINARY_DIR}/res)
set(COMPANION_PICTURE_INDEX ${PROJECT_BINARY_DIR}/generated/skin/pictures.txt)

# companion_pictures(LIST...): adds picture lists to the generated resource tree. Lists in
# assets/skin/ join by themselves; a feature keeping its list elsewhere adds it with this line.
function(companion_pictures)
  foreach(list ${ARGN})
    get_filename_component(abs ${list} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY COMPANION_PICTURE_LISTS ${abs})
  endforeach()
endfunction()

# Runs once, after every folder: one command paints all lists; target `pictures` (part of ALL).
function(companion_generate_pictures)
  get_property(lists GLOBAL PROPERTY COMPANION_PICTURE_LISTS)
  list(REMOVE_DUPLICATES lists)
  list(SORT lists)
  add_custom_command(
    OUTPUT ${COMPANION_PICTURE_INDEX}
    COMMAND skin_gen --out ${COMPANION_RESOURCES} --index ${COMPANION_PICTURE_INDEX} ${lists}
    DEPENDS skin_gen ${lists}
    COMMENT "Painting the pictures"
    VERBATIM)
  add_custom_target(pictures ALL DEPENDS ${COMPANION_PICTURE_INDEX})
endfunction()
