# Precompiled headers: the standard library for every target, with GoogleTest for the test
# programs and Qt Widgets for the window libraries, each compiled once and shared by every target
# whose flags match it (GCC ignores, and clang rejects, a header precompiled with other
# code-generation flags). Qt hands its users -fPIC, so the Qt headers are precompiled as
# position-independent code; the other programs and test programs are compiled as
# position-independent executables. Only outside headers are precompiled, so a source that misses
# one of the suite's own includes still fails to compile. The sets hold the headers most sources
# include: each one more costs a source that does not use it less than parsing it costs one that
# does (with them both builds take about a seventh less).
#
# Included at the end of the top-level CMakeLists.txt, once every target is known: each target
# gets its header set by what it links, so the folders' CMakeLists.txt need not name them.

# The one source of the targets that precompile the shared headers.
set(gradix_pch_source "${PROJECT_BINARY_DIR}/pch/shared.cpp")
file(CONFIGURE OUTPUT "${gradix_pch_source}" CONTENT "// Precompiled headers only.\n")

set(gradix_pch_std <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <filesystem> <fstream> <functional> <map> <memory> <optional> <span> <sstream> <stdexcept> <string> <string_view> <utility> <vector>)
set(gradix_pch_qt
  <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QPointer> <QtCore/QString> <QtCore/QTimer>
  <QtGui/QAction> <QtGui/QClipboard> <QtGui/QImage> <QtGui/QKeyEvent> <QtGui/QPainter>
  <QtWidgets/QApplication> <QtWidgets/QBoxLayout> <QtWidgets/QButtonGroup> <QtWidgets/QCheckBox>
  <QtWidgets/QComboBox> <QtWidgets/QDialog> <QtWidgets/QDialogButtonBox> <QtWidgets/QFileDialog>
  <QtWidgets/QGridLayout> <QtWidgets/QGroupBox> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
  <QtWidgets/QListWidget> <QtWidgets/QMdiArea> <QtWidgets/QMdiSubWindow> <QtWidgets/QMenu>
  <QtWidgets/QPushButton> <QtWidgets/QRadioButton> <QtWidgets/QTreeWidget> <QtWidgets/QWidget>)

# The libraries and the programs that use no Qt.
add_library(gradix_pch_std OBJECT "${gradix_pch_source}")
target_precompile_headers(gradix_pch_std PRIVATE ${gradix_pch_std})
add_library(gradix_pch_std_programs OBJECT "${gradix_pch_source}")
set_target_properties(gradix_pch_std_programs PROPERTIES POSITION_INDEPENDENT_CODE OFF)
target_compile_options(gradix_pch_std_programs PRIVATE -fPIE)
target_precompile_headers(gradix_pch_std_programs PRIVATE ${gradix_pch_std})

# The tests that use no Qt.
if(GRADIX_TESTS)
  add_library(gradix_pch_tests OBJECT "${gradix_pch_source}")
  set_target_properties(gradix_pch_tests PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(gradix_pch_tests PRIVATE ${GRADIX_TEST_COMPILE_OPTIONS} -fPIE)
  target_link_libraries(gradix_pch_tests PRIVATE GTest::gtest)
  target_precompile_headers(gradix_pch_tests PRIVATE <gtest/gtest.h> ${gradix_pch_std})
endif()

if(GRADIX_NEEDS_QT)
  add_library(gradix_pch_qt OBJECT "${gradix_pch_source}")
  target_link_libraries(gradix_pch_qt PRIVATE Qt6::Widgets)
  target_precompile_headers(gradix_pch_qt PRIVATE ${gradix_pch_std} ${gradix_pch_qt})
  if(GRADIX_TESTS)
    add_library(gradix_pch_qt_tests OBJECT "${gradix_pch_source}")
    target_compile_options(gradix_pch_qt_tests PRIVATE ${GRADIX_TEST_COMPILE_OPTIONS})
    target_link_libraries(gradix_pch_qt_tests PRIVATE Qt6::Widgets GTest::gtest)
    target_precompile_headers(gradix_pch_qt_tests PRIVATE <gtest/gtest.h> ${gradix_pch_std} ${gradix_pch_qt})
  endif()
endif()

# Whether `target` links, directly or through other targets, a target whose name matches `pattern`.
function(gradix_links_matching target pattern result)
  set(seen "")
  set(pending "${target}")
  set(found OFF)
  while(pending AND NOT found)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET "${current}")
      continue()
    endif()
    list(APPEND seen "${current}")
    if(current MATCHES "${pattern}")
      set(found ON)
      break()
    endif()
    get_target_property(imported "${current}" IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type "${current}" TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links "${current}" LINK_LIBRARIES)
    endif()
    get_target_property(interface_links "${current}" INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface_links)
      if(link AND NOT link MATCHES "^\\$<" AND NOT link MATCHES "-NOTFOUND$")
        list(APPEND pending "${link}")
      endif()
    endforeach()
  endwhile()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# GCC before 13 drops the diagnostic pragmas of a precompiled header, among them those with
# which libstdc++ silences its own false warnings about std::string copies; the targets that
# use a shared header keep them silenced.
set(gradix_pch_lost_pragmas "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  set(gradix_pch_lost_pragmas -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

# The shared header set for `target`, if any: test programs get GoogleTest (with Qt when they
# link Qt Widgets), other targets that link Qt Widgets get Qt, and those without Qt the standard
# library; targets with flags of their own get none.
function(gradix_share_precompiled_headers target)
  get_target_property(type "${target}" TYPE)
  get_target_property(options "${target}" COMPILE_OPTIONS)
  get_property(build_options DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTY COMPILE_OPTIONS)
  get_target_property(own_headers "${target}" PRECOMPILE_HEADERS)
  get_target_property(visibility "${target}" CXX_VISIBILITY_PRESET)
  get_target_property(test "${target}" GRADIX_TEST)
  if(test)
    list(APPEND build_options ${GRADIX_TEST_COMPILE_OPTIONS})
  endif()
  if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
     OR NOT "${options}" STREQUAL "${build_options}" OR own_headers OR visibility
     OR target MATCHES "^gradix_pch_")
    return()
  endif()
  set(shared "")
  # GCC also rejects a header precompiled with Qt's module macros (QT_GUI_LIB) where they are
  # not defined: targets with Qt but without Qt Widgets get no shared header.
  gradix_links_matching("${target}" "^Qt6::Widgets$" widgets)
  gradix_links_matching("${target}" "^Qt6::" qt)
  if(test)
    if(widgets AND TARGET gradix_pch_qt_tests)
      set(shared gradix_pch_qt_tests)
    elseif(NOT qt)
      set(shared gradix_pch_tests)
    endif()
  elseif(widgets AND TARGET gradix_pch_qt)
    set(shared gradix_pch_qt)
  elseif(NOT qt AND type STREQUAL "EXECUTABLE")
    set(shared gradix_pch_std_programs)
  elseif(NOT qt)
    set(shared gradix_pch_std)
  endif()
  if(shared)
    target_precompile_headers("${target}" REUSE_FROM ${shared})
    target_compile_options("${target}" PRIVATE ${gradix_pch_lost_pragmas})
  endif()
endfunction()

function(gradix_share_precompiled_headers_in folder)
  get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    gradix_share_precompiled_headers("${target}")
  endforeach()
  get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    gradix_share_precompiled_headers_in("${subfolder}")
  endforeach()
endfunction()

gradix_share_precompiled_headers_in("${PROJECT_SOURCE_DIR}")
