/*
 * Checks the SHA-256 hasher against known digests in two ways, by one call to Hex and byte by byte
 * through Add and HexDigest.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Sha256.h"

namespace {

struct Vector {
    std::string bytes;
    const char* digest;
};

// The published test vectors; a file hashed in pieces gives what it gives whole.
TEST(Sha256Test, MatchesThePublishedVectorsWholeAndInPieces) {
    // The 56-byte text leaves 8 bytes in its 64-byte block, too few for the padding and the 8-byte
    // length, so it forces a second block.
    const Vector vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const Vector& vector : vectors) {
        SCOPED_TRACE(vector.bytes);
        EXPECT_EQ(engine::Sha256::Hex(vector.bytes), vector.digest);
        engine::Sha256 pieces;
        for (char c : vector.bytes)
            pieces.Add(std::string(1, c));
        EXPECT_EQ(pieces.HexDigest(), vector.digest);
    }
}

}  // namespace
