/*
 * Resolves libcurl's functions by name at run time and returns them as one table of pointers, or a
 * failure with the reason. Calling global_init before using the table is left to the caller.
 */
#include "platform/desktop/curl_library.h"

#include "platform/desktop/late_library.h"

namespace dwellmix {

Result<CurlLibrary> OpenCurlLibrary(const std::string& name) {
    LateLibrary library(name);
    // Values match the members of CurlLibrary by position, so both lists must keep the same order:
    // two functions of one type, swapped, would still compile. decltype takes only the type from
    // curl's header, so nothing here links against libcurl.
    const CurlLibrary curl{
        library.Find<decltype(&curl_global_init)>("curl_global_init"),
        library.Find<decltype(&curl_global_cleanup)>("curl_global_cleanup"),
        library.Find<decltype(&curl_multi_init)>("curl_multi_init"),
        library.Find<decltype(&curl_multi_cleanup)>("curl_multi_cleanup"),
        library.Find<decltype(&curl_multi_add_handle)>("curl_multi_add_handle"),
        library.Find<decltype(&curl_multi_remove_handle)>("curl_multi_remove_handle"),
        library.Find<decltype(&curl_multi_perform)>("curl_multi_perform"),
        library.Find<decltype(&curl_multi_info_read)>("curl_multi_info_read"),
        library.Find<decltype(&curl_multi_poll)>("curl_multi_poll"),
        library.Find<decltype(&curl_easy_init)>("curl_easy_init"),
        library.Find<decltype(&curl_easy_cleanup)>("curl_easy_cleanup"),
        library.Find<decltype(&curl_easy_setopt)>("curl_easy_setopt"),
        library.Find<decltype(&curl_easy_getinfo)>("curl_easy_getinfo"),
        library.Find<decltype(&curl_easy_pause)>("curl_easy_pause"),
        library.Find<decltype(&curl_easy_strerror)>("curl_easy_strerror"),
        library.Find<decltype(&curl_slist_append)>("curl_slist_append"),
        library.Find<decltype(&curl_slist_free_all)>("curl_slist_free_all"),
    };
    // Looked at once, after the last look-up; until then no pointer in the table may be called.
    if (!library.Error().empty()) return Failure{library.Error()};
    return curl;
}

}  // namespace dwellmix
