# The oscilloscope's sweep fetch on the CPU.
add_executable(oscilloscope_fetch_bench ${CMAKE_CURRENT_LIST_DIR}/SweepFetchBench.cpp)
target_link_libraries(oscilloscope_fetch_bench PRIVATE oscilloscope_core benchmark::benchmark
                      benchmark::benchmark_main)

# The item in a window, fed by the emulated detector at 80 MS/s; a program
# run under xvfb-run, not a test.
add_executable(oscilloshader_frame_bench ${CMAKE_CURRENT_LIST_DIR}/OscilloshaderFrameBench.cpp)
target_link_libraries(oscilloshader_frame_bench PRIVATE plots engine_source ov_static)
target_include_directories(oscilloshader_frame_bench PRIVATE ${PROJECT_SOURCE_DIR}/libov)
