// Paints as the offscreen painter does, counts the pixels that it is asked to touch, and keeps a layer only when asked
// to, so that a frame painted with one can be compared with a frame painted without.
#pragma once

#include "platform/desktop/painter.h"

namespace dwellmix {

class CountingPainter final : public IPainter {
public:
    CountingPainter(int width, int height, long* painted = nullptr, bool layered = true)
        : painter_(MakeOffscreenPainter(width, height)), painted_(painted), layered_(layered) {}

    Vec2 Begin() override { return painter_->Begin(); }
    bool KeptLastFrame() const override { return painter_->KeptLastFrame(); }
    std::unique_ptr<Texture> Upload(Surface surface, bool opaque) override {
        return painter_->Upload(std::move(surface), opaque);
    }
    void Paint(const Patch& patch) override {
        if (painted_) *painted_ += long(patch.clip.width) * patch.clip.height;
        painter_->Paint(patch);
    }
    Bitmap ReadBack() override { return painter_->ReadBack(); }
    void Present(std::span<const PixelBox> changed) override { painter_->Present(changed); }
    bool StretchesFreely() const override { return false; }
    bool HasLayer() override { return layered_ && painter_->HasLayer(); }
    void PaintIntoLayer(bool into) override { painter_->PaintIntoLayer(into); }
    void CopyFromLayer(const PixelBox& part) override { painter_->CopyFromLayer(part); }

private:
    std::unique_ptr<IPainter> painter_;
    long* painted_;
    bool layered_;
};

}  // namespace dwellmix
