/*
 * Turns text into Base64 over Triple DES and back again, both under the MD5 of the save key.
 */
#include "core/record/save_data_helper.h"

#include "platform/storage/ciphers.h"

namespace Systems::SaveDataHelper {

std::string Encrypt(std::string_view text) {
    return ToBase64(TripleDesEncrypt(text, Md5(hashingKey())));
}

std::string Decrypt(std::string_view text) {
    return TripleDesDecrypt(FromBase64(text), Md5(hashingKey()));
}

}  // namespace Systems::SaveDataHelper
