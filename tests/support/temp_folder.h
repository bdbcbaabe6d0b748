// A fresh, empty folder that is removed with all that it holds.
#pragma once

#include <string>
#include <string_view>

namespace dwellmix {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

private:
    std::string path_;
};

}  // namespace dwellmix
