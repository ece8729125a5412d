# Shared compile settings for every target of the project.
add_library(velmo_options INTERFACE)
target_compile_options(velmo_options INTERFACE -Wall -Wextra -Wpedantic)
# g++ 12 reports -Wrestrict on std::string concatenation and -Wmaybe-uninitialized on strings
# inside std::optional when optimising, known false positives fixed in g++ 13; they would make
# optimised builds fail under -Werror.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(velmo_options INTERFACE -Wno-restrict -Wno-maybe-uninitialized)
endif()
if(VELMO_WERROR)
  target_compile_options(velmo_options INTERFACE -Werror)
endif()
if(VELMO_DEV_BUILD)
  target_compile_definitions(velmo_options INTERFACE VELMO_DEV_BUILD=1)
endif()
target_include_directories(velmo_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(velmo_options INTERFACE VELMO_VERSION="${PROJECT_VERSION}"
                                                   VELMO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# Hardened as Debian builds its packages: position-independent executables, stack protector,
# relocations read-only and bound at start, and the checked libc calls where optimisation lets the
# compiler see buffer sizes. The sanitizers bring their own run-time checks instead.
if(NOT VELMO_SANITIZE AND NOT VELMO_FUZZ_ONLY)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  target_compile_options(velmo_options INTERFACE -fstack-protector-strong
                                                 $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
  target_link_options(velmo_options INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()

if(VELMO_SANITIZE)
  add_compile_options(-fsanitize=${VELMO_SANITIZE} -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=${VELMO_SANITIZE})
  if(VELMO_SANITIZE MATCHES "address|undefined")
    add_compile_options(-fno-sanitize-recover=all)
  endif()
endif()

if(VELMO_FUZZ_ONLY)
  # Libraries linked into fuzzers get coverage instrumentation too.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_package(Threads REQUIRED)

# Aggregate targets so the thread-sanitizer and fuzz builds compile only what they run.
add_custom_target(velmo_tsan_tests)
add_custom_target(velmo_fuzzers)

# velmo_library(name SOURCES ... LIBS ...): a static library of one folder.
function(velmo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC velmo_options ${ARG_LIBS})
endfunction()

# velmo_feature(name SOURCES ... LIBS ...): the library of one feature folder, joined to
# velmo_features, so the composition links every feature without naming them.
function(velmo_feature name)
  velmo_library(${name} ${ARGN})
  target_link_libraries(velmo_features INTERFACE ${name})
endfunction()

# velmo_test(name SOURCES ... LIBS ... [LABELS ...]): a GoogleTest executable registered with CTest.
function(velmo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE velmo_options ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  # A new player takes the desktop's language: tests play in English whatever the developer's locale.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "LANGUAGE=en" LABELS "${ARG_LABELS}")
  if("tsan" IN_LIST ARG_LABELS)
    add_dependencies(velmo_tsan_tests ${name})
  endif()
endfunction()


# velmo_fuzzer(name SOURCES ... LIBS ...): a libFuzzer target (clang only; fuzz preset).
function(velmo_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE velmo_options ${ARG_LIBS})
  add_dependencies(velmo_fuzzers ${name})
endfunction()
