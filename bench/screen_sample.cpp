/*
 * Copies the X display's root window into an image and keeps a thin grid of its pixels, so that
 * two samples can be compared place by place.
 */
#include "bench/screen_sample.h"

// Xlib's macros would clash with the names of other headers, so it stays in a file of its own.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <memory>
#include <stdexcept>

namespace dwellmix::bench {

std::vector<unsigned long> SampleOfScreen() {
    constexpr int kWidth = 1920, kHeight = 1080, kStep = 40;
    // Declared before the image, so that it is closed after the image is destroyed.
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) throw std::runtime_error("The display cannot be opened");
    const std::unique_ptr<XImage, int (*)(XImage*)> image(
        XGetImage(display.get(), DefaultRootWindow(display.get()), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap),
        [](XImage* taken) { return XDestroyImage(taken); });
    if (!image) throw std::runtime_error("The screen cannot be read");
    std::vector<unsigned long> pixels;
    // Starts half a step in: x runs from 20 to 1900 and y from 20 to 1060, which gives 48 x 27 =
    // 1296 pixels.
    for (int y = kStep / 2; y < kHeight; y += kStep) {
        for (int x = kStep / 2; x < kWidth; x += kStep) pixels.push_back(XGetPixel(image.get(), x, y));
    }
    return pixels;
}

double ShareChanged(const std::vector<unsigned long>& before, const std::vector<unsigned long>& after) {
    std::size_t changed = 0;
    // Compares only places that both samples have; 324 differing pixels of 1296 give 0.25.
    for (std::size_t at = 0; at < before.size() && at < after.size(); ++at) changed += before[at] != after[at];
    return before.empty() ? 0 : double(changed) / double(before.size());
}

}  // namespace dwellmix::bench
