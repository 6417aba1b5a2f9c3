# Computes the .deb's Depends from the staged program, with one libc6 clause strong enough for its
# loader; CPack runs it after staging the files.
#
# dpkg-shlibdeps reads only the symbols a program takes from each library. A program linked with
# packed relocations needs glibc 2.36 without taking a symbol of that version, and CPack, told of
# that need, would only add a second, weaker libc6 clause to what dpkg-shlibdeps gives.
file(GLOB_RECURSE program "${CPACK_TEMPORARY_DIRECTORY}/proverb")
list(LENGTH program count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "not one staged program in ${CPACK_TEMPORARY_DIRECTORY}: ${program}")
endif()

# dpkg-shlibdeps wants to run where a source package would have its debian/control.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(MAKE_DIRECTORY "${work}/debian")
file(WRITE "${work}/debian/control" "")
execute_process(COMMAND dpkg-shlibdeps -O "${program}"
                WORKING_DIRECTORY "${work}"
                OUTPUT_VARIABLE output
                ERROR_VARIABLE errors
                RESULT_VARIABLE status
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT output MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps -O ${program} failed: ${errors}${output}")
endif()
set(depends "${CMAKE_MATCH_1}")

if(CPACK_PROVERB_LIBC6_MINIMUM)
  if(NOT depends MATCHES "libc6 \\(>= ([^)]+)\\)")
    message(FATAL_ERROR "no versioned libc6 clause in: ${depends}")
  endif()
  set(clause "${CMAKE_MATCH_0}")
  execute_process(COMMAND dpkg --compare-versions "${CMAKE_MATCH_1}" lt
                          "${CPACK_PROVERB_LIBC6_MINIMUM}"
                  RESULT_VARIABLE weaker)
  if(weaker EQUAL 0)
    string(REPLACE "${clause}" "libc6 (>= ${CPACK_PROVERB_LIBC6_MINIMUM})" depends "${depends}")
  endif()
endif()

set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
