# Checks that the repository's root holds no file but the README, the top CMake file, .gitignore
# and a licence: everything else belongs in a folder. Run as a test:
#   cmake -DSOURCE_DIR=... -P cmake/RootFiles.cmake
# It reads the files git knows of (tracked, and new ones not ignored), so build folders and a
# checkout without git pass.
cmake_minimum_required(VERSION 3.25)
set(allowed README.md CMakeLists.txt .gitignore LICENSE LICENSE.md LICENSE.txt COPYING)
find_program(GIT git)
if(NOT GIT OR NOT EXISTS "${SOURCE_DIR}/.git")
  message(STATUS "Not a git checkout: the root's files are not checked")
  return()
endif()
# A checkout another user owns (tests run by another user, a shared or read-only tree) is read
# too: git trusts it for this one listing, which runs no program its configuration names.
file(REAL_PATH "${SOURCE_DIR}" checkout)
execute_process(COMMAND "${GIT}" -c "safe.directory=${checkout}" -c core.fsmonitor=false -C "${SOURCE_DIR}"
  ls-files --cached --others --exclude-standard
  OUTPUT_VARIABLE files ERROR_VARIABLE said RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "git ls-files failed in ${SOURCE_DIR}: ${said}")
endif()
string(REPLACE "\n" ";" files "${files}")
set(strays "")
foreach(file IN LISTS files)
  if(file AND NOT file MATCHES "/" AND NOT file IN_LIST allowed)
    list(APPEND strays "${file}")
  endif()
endforeach()
if(strays)
  list(JOIN strays "\n  " listed)
  message(FATAL_ERROR "Files at the repository's root that belong in a folder:\n  ${listed}")
endif()
