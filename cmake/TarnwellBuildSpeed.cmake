# What keeps a build from scratch cheap on a small machine without a compiler cache: a fast
# linker, lean debug information split out of the objects, and large unity batches. None of it
# changes what is built: the build stays a Debug build with assertions and warnings.

option(TARNWELL_UNITY_BUILD "Compile our libraries and tests in unity batches" ON)
# Most of a batch's time is code for the templates every source uses (strings, JSON, variants,
# coroutine frames), emitted once per batch: batches of 48 cost a quarter less than batches of
# 24, and a batch stays under a minute on one core, so a touched source still rebuilds quickly.
set(TARNWELL_UNITY_BATCH_SIZE 48 CACHE STRING "Sources per unity batch")
# Off by default: beside batches of 48 the headers are parsed once per batch anyway, while every
# batch loads a precompiled file of about 200 MB and each set of headers is built first, which
# made a build from scratch a fifth slower in all. Kept for small batches or none.
option(TARNWELL_PRECOMPILED_HEADERS "Precompile the heavy headers our sources include" OFF)
option(TARNWELL_SPLIT_DWARF "Keep debug information in .dwo files beside the objects" ON)
# Line tables and function names are enough for a backtrace with file and line, at a fraction of
# the compile time of full debug information; a debugging session that needs the variables
# configures with -DTARNWELL_DEBUG_INFO_LEVEL=2.
set(TARNWELL_DEBUG_INFO_LEVEL 1 CACHE STRING "Debug information of Debug builds: 1 lines, 2 full")

# By default moc of a target waits until every library it links is built, which runs the large
# libraries one after another. Our moc inputs are sources and configure-time files, so moc only
# waits for what the target itself generates.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# moc of a class header parses all it includes; with the system's folders that is Qt and the
# standard library for each of a few hundred classes, which made the application's moc step a
# minute and a half long ahead of all its sources. Our classes need only our own headers, so moc
# runs through a wrapper that passes on only the project's include folders.
option(TARNWELL_MOC_OWN_HEADERS_ONLY "Run moc with only the project's include folders" ON)
function(tarnwell_moc_own_headers_only)
    if(NOT TARNWELL_MOC_OWN_HEADERS_ONLY OR NOT TARGET Qt6::moc)
        return()
    endif()
    get_target_property(TARNWELL_MOC_EXECUTABLE Qt6::moc IMPORTED_LOCATION)
    set(TARNWELL_MOC_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
    set(TARNWELL_MOC_BINARY_DIR "${PROJECT_BINARY_DIR}")
    set(wrapper "${PROJECT_BINARY_DIR}/moc_own_headers.sh")
    configure_file("${PROJECT_SOURCE_DIR}/cmake/moc_own_headers.sh.in" "${wrapper}" @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
            WORLD_READ WORLD_EXECUTE)
    tarnwell_targets_below("${PROJECT_SOURCE_DIR}" targets)
    foreach(target IN LISTS targets)
        get_target_property(automoc ${target} AUTOMOC)
        get_target_property(imported ${target} IMPORTED)
        if(automoc AND NOT imported)
            set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${wrapper}")
        endif()
    endforeach()
endfunction()

# Every target defined in the folder and the folders below it.
function(tarnwell_targets_below folder result)
    get_property(found DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(children DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    foreach(child IN LISTS children)
        tarnwell_targets_below("${child}" below)
        list(APPEND found ${below})
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Every test program and the module link the large static libraries; the system linker spends
# most of a link reading their debug information.
find_program(TARNWELL_MOLD mold)
find_program(TARNWELL_LLD ld.lld)
if(TARNWELL_MOLD)
    set(TARNWELL_LINKER mold)
elseif(TARNWELL_LLD)
    set(TARNWELL_LINKER lld)
endif()
if(TARNWELL_LINKER)
    message(STATUS "Linking with ${TARNWELL_LINKER}")
    add_link_options("-fuse-ld=${TARNWELL_LINKER}")
endif()
add_compile_options("$<$<CONFIG:Debug>:-g${TARNWELL_DEBUG_INFO_LEVEL}>")
if(TARNWELL_SPLIT_DWARF)
    add_compile_options("$<$<CONFIG:Debug>:-gsplit-dwarf>")
endif()

# The headers nearly every source of ours includes, by the libraries a target may use. A target
# gets only the set whose libraries it links, so that a header it cannot reach never leaks in.
set(TARNWELL_PCH_STANDARD
    <algorithm> <any> <array> <chrono> <cmath> <cstdint> <exception> <expected> <functional>
    <map> <memory> <optional> <set> <stdexcept> <string> <string_view> <type_traits>
    <unordered_map> <utility> <variant> <vector>)
set(TARNWELL_PCH_QT_CORE
    ${TARNWELL_PCH_STANDARD} <nlohmann/json.hpp>
    <QByteArray> <QDateTime> <QDebug> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject>
    <QPointer> <QRegularExpression> <QString> <QStringList> <QTimer> <QUrl> <QUuid> <QVariant>
    <QCoroTask>)
set(TARNWELL_PCH_QT_GUI ${TARNWELL_PCH_QT_CORE} <QColor> <QImage> <QPainter>)
set(TARNWELL_PCH_QT_WIDGETS
    ${TARNWELL_PCH_QT_GUI}
    <QFrame> <QHBoxLayout> <QLabel> <QPushButton> <QResizeEvent> <QVBoxLayout> <QWidget>)
set(TARNWELL_PCH_APP
    ${TARNWELL_PCH_QT_WIDGETS} <QNetworkAccessManager> <QNetworkReply> <QNetworkRequest>)
set(TARNWELL_PCH_DEVSERVER ${TARNWELL_PCH_STANDARD} <httplib.h> <nlohmann/json.hpp>)
set(TARNWELL_PCH_TEST
    ${TARNWELL_PCH_QT_WIDGETS} <QApplication> <QCoreApplication> <QTemporaryDir>
    <gmock/gmock.h> <gtest/gtest.h>)

# Unity batches for a target of ours. A batch makes every source's anonymous namespace look like
# one in a header, which -Wsubobject-linkage reports for every coroutine frame and lambda that
# uses one; that warning only means something for real headers.
function(tarnwell_unity_build target)
    if(TARNWELL_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TARNWELL_UNITY_BATCH_SIZE})
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

# A source that takes as long as a whole batch compiles on its own, so that it runs beside the
# batches instead of making one of them the last step of the build. The reason is the caller's.
function(tarnwell_compile_alone reason)
    set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Unity batches and a set of precompiled headers for a target of ours ("NONE": no headers).
function(tarnwell_build_speed target pch_set)
    tarnwell_unity_build(${target})
    if(TARNWELL_PRECOMPILED_HEADERS AND NOT pch_set STREQUAL "NONE")
        target_precompile_headers(${target} PRIVATE ${TARNWELL_PCH_${pch_set}})
        # A header that cannot be used must show, not silently cost the time again.
        target_compile_options(${target} PRIVATE -Winvalid-pch)
    endif()
endfunction()

# The precompiled test headers, built once and reused by every test program whose flags match.
function(tarnwell_add_test_pch)
    if(NOT TARNWELL_PRECOMPILED_HEADERS)
        return()
    endif()
    add_library(tarnwell_test_pch STATIC "${PROJECT_SOURCE_DIR}/cmake/precompiled_headers.cpp")
    tarnwell_warnings(tarnwell_test_pch)
    set_target_properties(tarnwell_test_pch PROPERTIES AUTOMOC OFF)
    # Not Qt Test: it defines the program's own folders, which would tie the headers to one program.
    target_link_libraries(tarnwell_test_pch PRIVATE Qt6::Widgets QCoro6::Core
        nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
    target_precompile_headers(tarnwell_test_pch PRIVATE ${TARNWELL_PCH_TEST})
    target_compile_options(tarnwell_test_pch PRIVATE -Winvalid-pch)
endfunction()

# Unity batches for a test program, and the shared test headers for one that runs on Qt Widgets
# (links the Qt test main): the others lack the include paths the headers need.
function(tarnwell_test_build_speed target libs)
    tarnwell_unity_build(${target})
    # A test program starts once for every test it holds. Linked at a fixed address it has no
    # relocations of its own to apply at each start, a sixth of a short test's time; its code
    # stays position-independent, as Qt asks.
    if(NOT WIN32)
        target_link_options(${target} PRIVATE -no-pie)
    endif()
    if(TARGET tarnwell_test_pch AND "tarnwell_qt_test_main" IN_LIST libs)
        target_precompile_headers(${target} REUSE_FROM tarnwell_test_pch)
        target_compile_options(${target} PRIVATE -Winvalid-pch)
    endif()
endfunction()
