/* A user's C program: lists the detectors and reads the first one's rate. */
#include <stdio.h>

#include <ov.h>

int main(void)
{
    int count = 0;
    ov_device_info* list = ov_list_devices(&count);
    for (int i = 0; i < count; ++i)
        printf("detector %s\n", list[i].serial);
    ov_free_device_list(list);
    ov_device* dev = ov_open_device();
    if (!dev) {
        printf("open failed: %s\n", ov_get_error_string());
        return 1;
    }
    printf("rate %u\n", (unsigned)ov_get_samplerate(dev));
    ov_close_device(dev);
    return 0;
}
