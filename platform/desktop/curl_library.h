// libcurl, opened with the first request: it brings two dozen libraries of its own, which would slow every start.
#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/result.h"

namespace dwellmix {

/// The functions of libcurl that the game calls, under their own names without "curl_".
struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_pause) easy_pause;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

inline constexpr char kCurlLibraryName[] = "libcurl.so.4";

/// The library of that name, which stays open; the failure names it and says why it did not open.
Result<CurlLibrary> OpenCurlLibrary(const std::string& name);

}  // namespace dwellmix
