/*
 * Builds the text key of an event's name and looks up its pictures in the extras bundle, all from
 * the event's number.
 */
#include "events/data/event_looks.h"

#include "foundation/assets/haulcraft.h"

namespace dwellmix {
namespace {

Sprite Extra(const std::string& prefix, int eventID) {
    const auto extras = Haulcraft::Instance().GetBundle(BundleName::Extras);
    // A bundle that is not there gives null too, just like a missing picture.
    return extras ? extras->FindSprite(prefix + std::to_string(eventID)) : nullptr;
}

}  // namespace

std::string EventNameKey(int eventID) {
    return "txt_ev" + std::to_string(eventID) + "_name";
}

Sprite EventEmblem(int eventID) {
    return Extra("event_emblem_", eventID);
}

Sprite EventBanner(int eventID) {
    return Extra("event_banner_", eventID);
}

}  // namespace dwellmix
