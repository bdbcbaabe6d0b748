// What a Linux desktop says about itself and about where things are.
#pragma once

#include <string>

#include "platform/device.h"
#include "platform/files.h"

namespace dwellmix {

/// The device's id is drawn at the first run and kept in the data folder.
DeviceInfo DescribeDevice(const FileStore& files, std::string appVersion);
/// The folder of the running program, beside which the build puts its files.
std::string ProgramFolder();
/// "dwellmix" in the user's XDG data home; empty when the user has no home.
std::string DefaultDataFolder();
/// A seed for the dice that differs from run to run.
std::uint64_t FreshSeed();

}  // namespace dwellmix
