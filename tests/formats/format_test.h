// What the tests of the file formats share: bytes put together by hand, and answers to layer production's questions.
#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include <QByteArray>

#include "formats/layer_production.h"
#include "support/program_test.h"

inline const QString kTestModels = "/usr/share/assimp/models/";

// Copies each value as it lies in memory, so the order is little-endian on a machine that is so
// itself. Little<quint16>(0x1234) gives 34 12. At least one value is needed.
template <class Stored, class... Values>
QByteArray Little(Values... values) {
    QByteArray bytes;
    for (const Stored value : {static_cast<Stored>(values)...}) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    return bytes;
}

// Turns round the bytes of each value but keeps the values in order: Big<quint16>(0x1234, 0x5678)
// gives 12 34 56 78.
template <class Stored, class... Values>
QByteArray Big(Values... values) {
    QByteArray bytes;
    for (QByteArray value : {Little<Stored>(values)...}) {
        std::ranges::reverse(value);
        bytes += value;
    }
    return bytes;
}

// Accepts what is proposed, once the script has run out.
template <class Choice>
struct QuestionScript {
    // An entry without a value stands for a cancelled question.
    std::deque<std::optional<Choice>> answers;
    // Holds the proposals answered from the script as well as those accepted, in the order asked.
    std::vector<Choice> proposals;

    std::optional<Choice> Answer(const Choice& proposal) {
        proposals.push_back(proposal);
        if (answers.empty()) return proposal;
        const std::optional<Choice> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The two kinds of question have separate scripts, so a test can fill one and leave the other to
// accept its proposals. The material is ignored.
struct ScriptedLayerQuestions final : LayerQuestions {
    QuestionScript<BitmapTextureChoice> bitmap;
    QuestionScript<TexturemapSizeChoice> size;

    std::optional<BitmapTextureChoice> AskBitmapTexture(const MaterialRecord&,
                                                        const BitmapTextureChoice& proposal) override {
        return bitmap.Answer(proposal);
    }
    std::optional<TexturemapSizeChoice> AskTexturemapSize(const MaterialRecord&,
                                                          const TexturemapSizeChoice& proposal) override {
        return size.Answer(proposal);
    }
};

class FormatTest : public ProgramTest {
protected:
    // Makes g_Scene one without a mesh.
    static void MakeMaterials(int count) {
        // The counts come first, because the arrays are allocated from what the scene says.
        g_Scene.objectCount = 0;
        g_Scene.materialCount = count;
        AllocateSceneArrays(g_Scene, false);
    }

    // Made afresh for each test, so no answers or proposals carry over.
    ScriptedLayerQuestions questions;
};

// The texels in memory order, without the padding.
inline std::vector<int> TexelBytes(const CDIB& image) {
    std::vector<int> bytes;
    // Texel(width, y) is the end just past the last texel of the row. Two texels of 24 bits give
    // six numbers.
    for (int y = 0; y < image.height(); ++y) bytes.insert(bytes.end(), image.Row(y), image.Texel(image.width(), y));
    return bytes;
}
