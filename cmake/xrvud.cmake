# Helpers shared by the folders.

# xr_add_tests(target SOURCES... LIBS...): one GoogleTest program for a folder's tests.
function(xr_add_tests target)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    return()
  endif()
  add_executable(${target} ${T_SOURCES})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    XR_BIN_DIR="${XR_BIN_DIR}" XR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "XR_BIN_DIR=${XR_BIN_DIR}")
endfunction()

# xr_add_model_program(program folder): a model program from its folder.
#   solver/**.cpp  the model's arithmetic, a library of its own (tested and benchmarked alone)
#   src/**.cpp     screens, help pages and the program's frame (src/main.cpp)
#   tests/**.cpp   its tests
# A program of several modules may keep one sub-folder per module in each of the three;
# headers are included by their path below solver/ or src/.
function(xr_add_model_program program)
  file(GLOB_RECURSE solver_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/solver/*.cpp)
  file(GLOB_RECURSE program_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  set(solver_lib)
  if(solver_sources)
    set(solver_lib ${program}_solver)
    add_library(${solver_lib} STATIC ${solver_sources})
    target_include_directories(${solver_lib} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/solver)
    target_link_libraries(${solver_lib} PUBLIC xrplatform_headers)
    # The benchmarks link every model's arithmetic from this one list.
    set_property(GLOBAL APPEND PROPERTY XR_SOLVER_TARGETS ${solver_lib})
  endif()
  list(FILTER program_sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/src/main\\.cpp$")
  set(screens_lib)
  if(program_sources)
    set(screens_lib ${program}_screens)
    add_library(${screens_lib} STATIC ${program_sources})
    target_include_directories(${screens_lib} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${screens_lib} PUBLIC xrframe ${solver_lib})
    # The benchmarks of screen paths link every model's screens from this one list.
    set_property(GLOBAL APPEND PROPERTY XR_SCREENS_TARGETS ${screens_lib})
  endif()
  add_executable(${program} ${CMAKE_CURRENT_SOURCE_DIR}/src/main.cpp)
  target_link_libraries(${program} PRIVATE ${screens_lib} xrframe ${solver_lib}
    "$<LINK_LIBRARY:WHOLE_ARCHIVE,xrplatform>")
  # The library, opened at run time, takes the run-time layer from the program file.
  set_target_properties(${program} PROPERTIES ENABLE_EXPORTS ON)
  add_dependencies(${program} xrrunlib)
  install(TARGETS ${program} RUNTIME DESTINATION bin)
  if(test_sources)
    xr_add_tests(${program}_tests SOURCES ${test_sources}
      LIBS ${screens_lib} ${solver_lib} xrtesting)
    add_dependencies(${program}_tests ${program})
  endif()
endfunction()
