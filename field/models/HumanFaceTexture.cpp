// HumanFaceTexture: the cache name, the file cache, the composition of the three bands and disposal.
#include "field/models/HumanFaceTexture.h"

#include <algorithm>

#include "core/storage/FileSystem.h"
#include "platform/engine/Texture2D.h"

namespace kingdom {

namespace {

// Reads a pixel in bottom-left coordinates; reads past an edge take the nearest edge pixel.
engine::Color pixelBottomUp(const engine::Texture2D& texture, int32_t x, int32_t y)
{
    const int32_t cx = std::clamp(x, 0, texture.Width() - 1);
    const int32_t cy = std::clamp(y, 0, texture.Height() - 1);
    // Texture rows are stored from the top, so the row is flipped: in a 512 high atlas, y = 0
    // reads stored row 511.
    return texture.GetPixel(cx, texture.Height() - 1 - cy);
}

void setPixelBottomUp(engine::Texture2D& texture, int32_t x, int32_t y, const engine::Color& color)
{
    texture.SetPixel(x, texture.Height() - 1 - y, color);
}

} // namespace

HumanFaceTexture::HumanFaceTexture()
{
    // Each atlas slot gets a callback that starts a loader for the name it receives. The callbacks
    // capture this, which works because the class can be neither copied nor moved.
    for (int32_t i = 0; i < ArrayCount; ++i) {
        fileNames[static_cast<size_t>(i)].Add(
            [this, i](const std::string& value) {
                // An empty name starts nothing and leaves the slot as it was.
                if (value.empty()) {
                    return;
                }
                auto made = std::make_unique<HumanFaceTextureLoader>(value);
                HumanFaceTextureLoader* started = made.get();
                // Storing the new loader destroys the one before it, so a slot holds the loader of
                // the latest name.
                loader[static_cast<size_t>(i)] = std::move(made);
                started->Load();
            },
            false);
    }
}

HumanFaceTexture::~HumanFaceTexture() { Dispose(); }

bool HumanFaceTexture::UpdateCheck(const HumanFaceTexture* hft, int32_t eyeBrow, int32_t eyes, int32_t mouth,
                                   ProfileData::FacePartsType partsType, HumanData::Expression exEyebrow,
                                   HumanData::Expression exEyes, HumanData::Expression exMouth)
{
    if (!hft || hft->fileName.empty()) {
        // fileName is filled by Load, so an empty one marks a face that was never loaded, even if
        // the seven values happen to equal the member defaults.
        return true;
    }
    return hft->eyeBrowNo != eyeBrow || hft->eyesNo != eyes || hft->mouthNo != mouth ||
           hft->partsTypeValue != partsType || hft->exEyebrowValue != exEyebrow || hft->exEyesValue != exEyes ||
           hft->exMouthValue != exMouth;
}

std::string HumanFaceTexture::CacheFileName(int32_t eyeBrow, int32_t eyes, int32_t mouth,
                                            ProfileData::FacePartsType partsType, HumanData::Expression exEyebrow,
                                            HumanData::Expression exEyes, HumanData::Expression exMouth)
{
    const auto number = [](auto value) { return std::to_string(static_cast<int32_t>(value)); };
    // All seven values are in the name, separated by underscores, so two different faces can't
    // share a file. A change to the order or format leaves files already written under names that
    // are no longer looked up.
    return "f_" + number(partsType) + "_" + number(eyeBrow) + "_" + number(eyes) + "_" + number(mouth) + "_" +
           number(exEyes) + "_" + number(exEyebrow) + "_" + number(exMouth);
}

void HumanFaceTexture::Load(int32_t eyeBrow, int32_t eyes, int32_t mouth, ProfileData::FacePartsType partsType,
                            HumanData::Expression exEyebrow, HumanData::Expression exEyes,
                            HumanData::Expression exMouth)
{
    // The values are stored before anything is loaded because compose may run much later, from
    // IsLoading, and takes the cells and band limits from these members.
    eyeBrowNo = eyeBrow;
    eyesNo = eyes;
    mouthNo = mouth;
    partsTypeValue = partsType;
    exEyebrowValue = exEyebrow;
    exEyesValue = exEyes;
    exMouthValue = exMouth;
    // This drops a composition still pending from an earlier Load. If the file cache then supplies
    // the face, tryFinish has nothing left to do.
    mIsLoading = false;
    fileName = CacheFileName(eyeBrow, eyes, mouth, partsType, exEyebrow, exEyes, exMouth);

    FileSystem* files = FileSystem::Current();
    // No file system, no file and an empty file all count as a miss and lead to composing.
    if (std::optional<std::vector<uint8_t>> bytes = files ? files->ReadFile(fileName) : std::nullopt;
        bytes && !bytes->empty()) {
        auto cached = std::make_shared<engine::Texture2D>(faceTextureWidth, faceTextureHeight);
        // A file that does not decode is composed again and rewritten.
        if (cached->LoadImage(*bytes)) {
            cached->SetName(fileName);
            setObj(std::move(cached));
            return;
        }
    }
    mIsLoading = true;
    // A finished composition leaves the loader slots empty, so these calls must reach the
    // callbacks and fill the slots again even when the atlas name has not changed.
    fileNames[static_cast<size_t>(LoadType::Brow)].FourceExec(HumanFaceTextureLoader::GetBrowTextureName(partsType, exEyebrow));
    fileNames[static_cast<size_t>(LoadType::Eyes)].FourceExec(HumanFaceTextureLoader::GetEyesTextureName(partsType, exEyes));
    fileNames[static_cast<size_t>(LoadType::Mouth)].FourceExec(
        HumanFaceTextureLoader::GetMouthTextureName(partsType, exMouth));
    // If the atlases are already there, the face is composed now and Texture can return it
    // straight after Load.
    tryFinish();
}

// Doesn't finish a pending composition: until IsLoading is called after the atlases arrive, this
// returns the previous texture, or null if there was none.
std::shared_ptr<engine::Texture2D> HumanFaceTexture::Texture() const { return disposeFlag ? nullptr : obj; }

bool HumanFaceTexture::IsLoading() const
{
    if (disposeFlag) {
        return false;
    }
    // Asking finishes a composition whose atlases have all arrived.
    const_cast<HumanFaceTexture*>(this)->tryFinish();
    return mIsLoading;
}

void HumanFaceTexture::tryFinish()
{
    if (!mIsLoading) {
        return;
    }
    const std::array<const ILoadingCheck*, ArrayCount> checks{loader[0].get(), loader[1].get(), loader[2].get()};
    if (ModelLoadExtensions::IsLoading(checks)) {
        return;
    }
    // A missing atlas composes nothing, so nothing reaches the cache.
    if (compose()) {
        writeCache();
    }
    // Cleared even when compose failed, so a missing atlas ends the loading state instead of being
    // tried again at each query. The earlier texture, if there is one, stays in obj.
    mIsLoading = false;
}

bool HumanFaceTexture::compose()
{
    const auto atlas = [this](LoadType type) {
        const std::unique_ptr<HumanFaceTextureLoader>& slot = loader[static_cast<size_t>(type)];
        return slot ? slot->Texture() : nullptr;
    };
    const std::shared_ptr<engine::Texture2D> brow = atlas(LoadType::Brow);
    const std::shared_ptr<engine::Texture2D> eyes = atlas(LoadType::Eyes);
    const std::shared_ptr<engine::Texture2D> mouth = atlas(LoadType::Mouth);
    if (!brow || !eyes || !mouth) {
        return false;
    }
    // Each limit is the last row of the band below it, counted from the bottom. With 40 and 64 the
    // mouth takes rows 0 to 40, the eyes 41 to 64 and the brows 65 to 127. With a baby's 33 and 62
    // the eyes take 34 to 62 and the brows start at 63.
    int32_t browLimit = faceTextureEyebrowNormalOffsetY;
    int32_t eyesLimit = faceTextureEyesNormalOffsetY;
    switch (partsTypeValue) {
    case ProfileData::FacePartsType::ChildMale:
    case ProfileData::FacePartsType::ChildFemale:
        browLimit = faceTextureEyebrowChildOffsetY;
        eyesLimit = faceTextureEyesChildOffsetY;
        break;
    case ProfileData::FacePartsType::Baby:
        browLimit = faceTextureEyebrowBabyOffsetY;
        eyesLimit = faceTextureEyesBabyOffsetY;
        break;
    default:
        break;
    }
    // A new texture is built instead of repainting the old one, so holders of the earlier shared
    // pointer keep their picture unchanged.
    auto face = std::make_shared<engine::Texture2D>(faceTextureWidth, faceTextureHeight);
    for (int32_t y = 0; y < faceTextureHeight; ++y) {
        for (int32_t x = 0; x < faceTextureWidth; ++x) {
            engine::Color color;
            if (y > browLimit) {
                // The first brow row reads row 1 of its cell. For an adult, y = 127 reads row 63,
                // still inside the 64 row cell. For a baby, y = 126 reads 126 - 62 = 64, the first
                // row of the cell above; in the top cell row the clamp repeats the atlas edge
                // instead.
                color = pixelBottomUp(*brow, CellX(eyeBrowNo) + x, CellY(eyeBrowNo) + y - browLimit);
            } else if (y > eyesLimit) {
                color = pixelBottomUp(*eyes, CellX(eyesNo) + x, CellY(eyesNo) + y - eyesLimit);
            } else {
                color = pixelBottomUp(*mouth, CellX(mouthNo) + x, CellY(mouthNo) + y);
            }
            setPixelBottomUp(*face, x, y, color);
        }
    }
    face->Apply();
    face->SetName(fileName);
    setObj(std::move(face));
    // The atlases are needed just for composing. The local shared pointers above keep them alive
    // until this function returns.
    releaseLoaders();
    return true;
}

// Called right after a successful compose, so obj and fileName belong to the same face. An
// encoding that gives no bytes writes no file.
void HumanFaceTexture::writeCache() const
{
    FileSystem* files = FileSystem::Current();
    if (!files || !obj) {
        return;
    }
    const std::vector<uint8_t> png = obj->EncodeToPNG();
    if (!png.empty()) {
        files->WriteFile(fileName, png);
    }
}

void HumanFaceTexture::releaseLoaders()
{
    for (std::unique_ptr<HumanFaceTextureLoader>& slot : loader) {
        if (slot) {
            slot->Dispose();
            slot.reset();
        }
    }
}

// Can be called repeatedly, and the destructor calls it too. disposeFlag is never cleared, so
// Texture stays null from here on, even after another Load.
void HumanFaceTexture::Dispose()
{
    if (!disposeFlag) {
        releaseLoaders();
        obj.reset();
    }
    disposeFlag = true;
}

} // namespace kingdom
