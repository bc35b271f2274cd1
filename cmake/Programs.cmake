# The suite's programs and the shared libraries they load at run time by file name. The install
# tree puts every program in bin/ with the libraries it loads beside it, as the build folders do
# (gradix_library_beside); a test checks after a build that each library a program names is in
# the program's own folder.
set(GRADIX_PROGRAMS gradix gradhost gradread gradwin gradplot gradmerg distord pastgrad)
set(GRADIX_LOADED_LIBRARIES graddatc graddat grx10_64 gxbridge loess pastconv)
# The programs with a window, each with its help beside it (gradix_install_help).
set(GRADIX_HELPED_PROGRAMS gradwin gradplot gradmerg distord pastgrad)

set(programs "")
set(installed_libraries "")
foreach(program IN LISTS GRADIX_PROGRAMS)
  if(NOT TARGET ${program})
    continue()
  endif()
  list(APPEND programs ${program})
  install(TARGETS ${program} RUNTIME DESTINATION bin)
  get_target_property(beside ${program} GRADIX_LIBRARIES_BESIDE)
  if(beside)
    list(APPEND installed_libraries ${beside})
  endif()
endforeach()
list(REMOVE_DUPLICATES installed_libraries)
# The engine library needs the bridge wherever it goes.
if(grx10_64 IN_LIST installed_libraries)
  list(APPEND installed_libraries gxbridge)
  list(REMOVE_DUPLICATES installed_libraries)
endif()
if(installed_libraries)
  install(TARGETS ${installed_libraries} LIBRARY DESTINATION bin)
endif()

if(GRADIX_TESTS)
  set(manifest_programs "")
  foreach(program IN LISTS programs)
    string(APPEND manifest_programs " \"$<TARGET_FILE:${program}>\"")
  endforeach()
  set(manifest_libraries "")
  foreach(library IN LISTS GRADIX_LOADED_LIBRARIES)
    if(TARGET ${library})
      string(APPEND manifest_libraries " \"$<TARGET_FILE_NAME:${library}>\"")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/programs-manifest.cmake
    CONTENT "set(PROGRAMS${manifest_programs})\nset(LIBRARIES${manifest_libraries})\n")
  add_test(NAME LibrariesBesidePrograms
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/programs-manifest.cmake
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLibrariesBeside.cmake)

  # The install tree: every program, and the help topics of each program that has them.
  set(installed_programs "")
  set(helped_programs "")
  foreach(program IN LISTS programs)
    string(APPEND installed_programs " ${program}")
    if(program IN_LIST GRADIX_HELPED_PROGRAMS)
      string(APPEND helped_programs " ${program}")
    endif()
  endforeach()
  get_property(program_help GLOBAL PROPERTY GRADIX_PROGRAM_HELP)
  set(help_folders "")
  foreach(entry IN LISTS program_help)
    string(APPEND help_folders " \"${entry}\"")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/install-manifest.cmake
    "set(PROGRAMS${installed_programs})\nset(HELPED${helped_programs})\nset(HELP${help_folders})\n")
  add_test(NAME InstallTree
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-tree-test
            -DMANIFEST=${CMAKE_BINARY_DIR}/install-manifest.cmake -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstallTree.cmake)
endif()
