/*
 * Sorts a failed load's error by type: a download failure yields its text and gets logged, while
 * any other standard exception yields an empty string and stays silent.
 */
#include "core/content/addressable_helper.h"

#include "engine/base/log.h"

namespace Systems::AddressableHelper {

std::string GetDownloadError(std::exception_ptr error) {
    try {
        // Rethrowing a null pointer is undefined, so a missing error goes straight to the empty
        // result.
        if (error) std::rethrow_exception(error);
    } catch (const DownloadError& download) {
        return download.what();
    } catch (const std::exception&) {
        // Something other than the network failed.
    }
    return {};
}

void LogLoadError(const std::string& address, std::exception_ptr error) {
    const std::string text = GetDownloadError(error);
    if (!text.empty()) Log::Error("Load error for asset : {}. dlError : {}", address, text);
}

}  // namespace Systems::AddressableHelper
