# The oscilloscope: its GL-free sweep logic (fetch, saving, display window)
# as a library of its own, so that the tests run it without a GPU.
find_package(Qt5 5.13 REQUIRED COMPONENTS Core Gui)
add_library(oscilloscope_core STATIC
    ${CMAKE_CURRENT_LIST_DIR}/SweepFetcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SweepFetcher.h
    ${CMAKE_CURRENT_LIST_DIR}/SweepSaver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SweepSaver.h
    ${CMAKE_CURRENT_LIST_DIR}/SweepView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SweepView.h
)
set_target_properties(oscilloscope_core PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(oscilloscope_core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(oscilloscope_core PUBLIC engine Qt5::Core Qt5::Gui)
