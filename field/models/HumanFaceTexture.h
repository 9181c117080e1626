// HumanFaceTexture: a citizen's 128 x 128 face-parts texture composed from three atlases by part and expression, kept on the device as a PNG file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "field/models/ModelLoader.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "ui/framework/observables/ActionPropaty.h"

namespace engine {
class Texture2D;
}

namespace kingdom {

// Empty, then Loading (atlases on their way), then Ready (texture present, at once when the face
// is in the file cache); a new Load starts over; Disposed for good.
class HumanFaceTexture : public ILoadingCheck {
public:
    enum class LoadType : int32_t { Brow = 0, Eyes = 1, Mouth = 2 };
    static constexpr int32_t ArrayCount = 3;

    static constexpr int32_t faceTextureWidth = 128;
    static constexpr int32_t faceTextureHeight = 128;
    static constexpr int32_t partsTextureWidth = 512;
    static constexpr int32_t partsTextureHeight = 512;
    static constexpr int32_t partsTextureClipWidth = 128;
    static constexpr int32_t partsTextureClipHeight = 64;
    static constexpr int32_t partsTextureCol = 4;
    static constexpr int32_t partsTextureRow = 8;
    static constexpr int32_t faceTextureEyebrowNormalOffsetY = 64;
    static constexpr int32_t faceTextureEyebrowChildOffsetY = 64;
    static constexpr int32_t faceTextureEyebrowBabyOffsetY = 62;
    static constexpr int32_t faceTextureEyesNormalOffsetY = 40;
    static constexpr int32_t faceTextureEyesChildOffsetY = 35;
    static constexpr int32_t faceTextureEyesBabyOffsetY = 33;

    HumanFaceTexture();
    ~HumanFaceTexture() override;
    HumanFaceTexture(const HumanFaceTexture&) = delete;
    HumanFaceTexture& operator=(const HumanFaceTexture&) = delete;

    // True for none, a face never loaded, or any of the seven values different from the last load.
    static bool UpdateCheck(const HumanFaceTexture* hft, int32_t eyeBrow, int32_t eyes, int32_t mouth,
                            ProfileData::FacePartsType partsType, HumanData::Expression exEyebrow,
                            HumanData::Expression exEyes, HumanData::Expression exMouth);
    // The cache file name: parts type, eyebrow, eyes, mouth, then the eyes, eyebrow and mouth expressions.
    static std::string CacheFileName(int32_t eyeBrow, int32_t eyes, int32_t mouth, ProfileData::FacePartsType partsType,
                                     HumanData::Expression exEyebrow, HumanData::Expression exEyes,
                                     HumanData::Expression exMouth);

    // Shows that face: read from the file cache when there, else composed from the atlases.
    void Load(int32_t eyeBrow, int32_t eyes, int32_t mouth, ProfileData::FacePartsType partsType,
              HumanData::Expression exEyebrow, HumanData::Expression exEyes, HumanData::Expression exMouth);
    // Null once disposed.
    std::shared_ptr<engine::Texture2D> Texture() const;
    // False once disposed; else finishes a pending composition first.
    bool IsLoading() const override;
    void Dispose();

    int32_t mEyeBrow() const { return eyeBrowNo; }
    int32_t mEyes() const { return eyesNo; }
    int32_t mMouth() const { return mouthNo; }
    ProfileData::FacePartsType mPartsType() const { return partsTypeValue; }
    HumanData::Expression mExEyebrow() const { return exEyebrowValue; }
    HumanData::Expression mExEyes() const { return exEyesValue; }
    HumanData::Expression mExMouth() const { return exMouthValue; }
    const std::string& FileName() const { return fileName; }
    void SetFileName(std::string value) { fileName = std::move(value); }

    // The atlas cell origin of a part number, bottom-left coordinates (the origin for n <= 0).
    static int32_t CellX(int32_t n) { return n > 0 ? partsTextureClipWidth * (n % partsTextureCol) : 0; }
    static int32_t CellY(int32_t n) { return n > 0 ? partsTextureClipHeight * (n / partsTextureCol) : 0; }

private:
    void setObj(std::shared_ptr<engine::Texture2D> texture) { obj = std::move(texture); }
    // Composes and writes the cache once every atlas has arrived.
    void tryFinish();
    bool compose();
    void writeCache() const;
    void releaseLoaders();

    std::shared_ptr<engine::Texture2D> obj;
    bool disposeFlag = false;
    bool mIsLoading = false;
    std::array<std::unique_ptr<HumanFaceTextureLoader>, ArrayCount> loader;
    std::array<ActionPropaty<std::string>, ArrayCount> fileNames;
    int32_t eyeBrowNo = 0;
    int32_t eyesNo = 0;
    int32_t mouthNo = 0;
    ProfileData::FacePartsType partsTypeValue = ProfileData::FacePartsType::AdultMale;
    HumanData::Expression exEyebrowValue = HumanData::Expression::Normal;
    HumanData::Expression exEyesValue = HumanData::Expression::Normal;
    HumanData::Expression exMouthValue = HumanData::Expression::Normal;
    std::string fileName;
};

} // namespace kingdom
