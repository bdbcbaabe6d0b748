#include "platform/desktop/xdg_url_opener.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/temp_folder.h"

namespace dwellmix {
namespace {

/// Puts an opener that ends with `code` first on the path, for as long as it lives.
class FakeOpener {
public:
    explicit FakeOpener(int code) : path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        const std::string script = folder_ / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nexit " << code << "\n";
        chmod(script.c_str(), 0700);
        setenv("PATH", (folder_.Path() + ":" + path_).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", path_.c_str(), 1); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

private:
    TempFolder folder_;
    std::string path_;
};

TEST(XdgUrlOpener, AnswersWhetherTheDesktopHadAProgramForTheAddress) {
    // The desktop's opener ends with 3 when it finds no program, and with 0 once one has taken the address.
    for (const int code : {0, 3}) {
        const FakeOpener opener(code);
        EXPECT_EQ(XdgUrlOpener().Open("mailto:help@example.org").get(), code == 0) << code;
    }
}

}  // namespace
}  // namespace dwellmix
