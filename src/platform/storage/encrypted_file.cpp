/*
 * Joins the whole-file functions to Seal and Unseal, turning a CipherError into a FileResult
 * marked as damaged.
 */
#include "platform/storage/encrypted_file.h"

#include "platform/storage/ciphers.h"

namespace Platform {

bool EncryptedFile::Exists() const {
    // A file that cannot even be looked at may well be there.
    std::error_code ignored;
    return std::filesystem::status(path, ignored).type() != std::filesystem::file_type::not_found;
}

FileResult EncryptedFile::Read() const {
    const FileResult file = ReadFile(path);
    // Passed on with isDamaged still false, so callers can tell a failed read, which may pass,
    // from contents that do not decrypt.
    if (!file) return file;
    try {
        return {.data = Unseal(file.data, password)};
    } catch (const CipherError& error) {
        return {.error = path.string() + ": " + error.what(), .isDamaged = true};
    }
}

FileResult EncryptedFile::Write(std::string_view data) const {
    return WriteFileAtomically(path, Seal(data, password));
}

}  // namespace Platform
