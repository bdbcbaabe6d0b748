#include "platform/crypto.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdlib>

#include "platform/log.h"

namespace dwellmix {
namespace {

constexpr std::size_t kTokenBytes = 16;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Hex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
    return digits;
}

}  // namespace

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), int(count)) != 1) {
        LogError("The system has no source of secure random numbers");
        std::abort();
    }
    return bytes;
}

std::string SecureRandomToken() {
    return Hex(SecureRandomBytes(kTokenBytes));
}

std::string Sha256Hex(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), Bytes(digest));
    return Hex(digest);
}

}  // namespace dwellmix
