# The oscilloscope's sweep fetch on the CPU.
add_executable(oscilloscope_fetch_bench ${CMAKE_CURRENT_LIST_DIR}/SweepFetchBench.cpp)
target_link_libraries(oscilloscope_fetch_bench PRIVATE oscilloscope_core benchmark::benchmark
                      benchmark::benchmark_main)
