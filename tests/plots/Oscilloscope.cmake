# The oscilloscope's sweep logic on the CPU, with real ring buffers and the
# trigger; NumPy and SciPy read the saved sweeps back.
add_executable(oscilloscope_sweep_test
    ${CMAKE_CURRENT_LIST_DIR}/SweepFetcherTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SweepSaverTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SweepViewTest.cpp)
target_link_libraries(oscilloscope_sweep_test PRIVATE oscilloscope_core engine_test_main)
gtest_discover_tests(oscilloscope_sweep_test DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_LOGGING_RULES=*.debug=false")

add_executable(oscilloscope_sweep_files ${CMAKE_CURRENT_LIST_DIR}/SweepFiles.cpp)
target_link_libraries(oscilloscope_sweep_files PRIVATE oscilloscope_core)
add_test(NAME oscilloscope_sweeps_read_by_numpy_and_scipy
    COMMAND ${TESSIVANE_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/check_sweep_files.py
            $<TARGET_FILE:oscilloscope_sweep_files> ${CMAKE_CURRENT_BINARY_DIR}/sweep_files)
set_tests_properties(oscilloscope_sweeps_read_by_numpy_and_scipy PROPERTIES
    ENVIRONMENT "QT_LOGGING_RULES=*.debug=false")

# The item and its renderer in a real window; NumPy and SciPy check what it
# saves.
find_package(Qt5 COMPONENTS Test REQUIRED)
add_plot_gui_test(oscilloshader_gui_test ${CMAKE_CURRENT_LIST_DIR}/OscilloshaderGuiTest.cpp)
target_link_libraries(oscilloshader_gui_test PRIVATE Qt5::Test)
target_compile_definitions(oscilloshader_gui_test PRIVATE
    TESSIVANE_SWEEP_CHECK="${CMAKE_CURRENT_LIST_DIR}/check_saved_sweeps.py")
