// Opens addresses with the desktop's own choice of program, through xdg-open and without a shell.
#pragma once

#include "platform/url.h"

namespace dwellmix {

class XdgUrlOpener final : public IUrlOpener {
public:
    UrlAnswer Open(const std::string& url) override;
};

}  // namespace dwellmix
