// Small routines that the content loaders share.
#pragma once

#include <exception>
#include <string>

#include "core/common/systems.h"
#include "platform/content/addressables.h"

namespace Systems::AddressableHelper {

// The web request's error text when that is what failed an operation; otherwise empty.
std::string GetDownloadError(std::exception_ptr error);

// Logs the download error of a failed load, if it has one.
void LogLoadError(const std::string& address, std::exception_ptr error);

// Answers whether the asset still lies on a server, at an address that begins with "http://".
template <class T>
Task<bool> CheckLocationExistence(std::string address) {
    const auto located = co_await Addressables::Locate<T>({address}).Settled();
    const auto isRemote = [](const ContentLocation& each) { return each.internalId.starts_with("http://"); };
    co_return located.Succeeded() && std::ranges::any_of(located.Result(), isRemote);
}

}  // namespace Systems::AddressableHelper
