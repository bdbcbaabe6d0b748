// Makes the `Button` on its object buy one store product, and records what the purchase says about the player.
#pragma once

#include <string>

#include "platform/purchasing.h"
#include "platform/scene/component.h"

namespace dwellmix {

class Text;

class CustomIAPButton : public Component {
public:
    enum class Kind { Purchase, Restore };

    std::string productId;
    Kind kind = Kind::Purchase;
    /// May be absent.
    Ref<Text> priceTextTMP;

    /// Whoever sells the product grants it here, after the button's own records. The game is saved afterwards.
    Signal<> PurchaseCompleted;
    Signal<PurchaseFailure> PurchaseFailed;

    CustomIAPButton();

    void UpdateText();
    void PurchaseProduct();
    void Restore();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCompletePurchase();
    void OnFailPurchase(PurchaseFailure reason);
};

}  // namespace dwellmix
