// Sets text with Pango, in Comfortaa and in Noto for the scripts that it lacks. Needs no display.
#pragma once

#include <memory>

#include "platform/typesetter.h"

namespace dwellmix {

class FileStore;

class PangoTypesetter final : public ITypesetter {
public:
    /// In the system's fonts alone.
    PangoTypesetter();
    /// Han characters in the packaged cuts of the system's faces (`han_fonts.h`) where they hold them.
    explicit PangoTypesetter(const FileStore& files);
    ~PangoTypesetter() override;

    /// Text that was set lately comes back as the same block.
    std::shared_ptr<const TextBlock> Set(std::string_view text, const TextStyle& style, Vec2 box) override;
    void SetLanguage(std::string_view tag) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace dwellmix
