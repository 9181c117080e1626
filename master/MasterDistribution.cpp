// MasterDistribution: the distribution row's fields as the download and the cache carry them.
#include "master/MasterDistribution.h"

#include "core/util/EnumUtility.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// Converts distribution rows between download, object and cache by way of a single field table,
// which both reads and the cache write consult. The article type stays a text in the object and in
// the cache, and turns into an enum value only when ArticleType() is called.
const MasterRowReader<MasterDistribution>& MasterDistribution::reader()
{
    using R = MasterRowReader<MasterDistribution>;
    static const R table{
        R::Field<&MasterDistribution::id>("id", R::Required),
        R::Field<&MasterDistribution::categoryId>("category_id", R::Required),
        R::Field<&MasterDistribution::articleType>("article_type", R::Required),
        R::Field<&MasterDistribution::articleId>("article_id", R::Required),
        R::Field<&MasterDistribution::num>("num", R::Required),
        R::Field<&MasterDistribution::date>("date", R::Required),
    };
    return table;
}

std::optional<MasterDistribution> MasterDistribution::FromJson(const engine::JsonValue& row)
{
    MasterDistribution distribution;
    // One unreadable field refuses the whole row; the partly filled object is discarded.
    if (!reader().ReadJson(row, distribution)) {
        return std::nullopt;
    }
    return distribution;
}

MasterDistribution MasterDistribution::FromCache(const engine::SerialInfo& entry)
{
    MasterDistribution distribution;
    // Unlike the JSON path this one has no failure answer, so a member the reader does not set
    // keeps its default.
    reader().ReadCache(entry, distribution);
    return distribution;
}

engine::SerialObject MasterDistribution::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

kingdom::ArticleType MasterDistribution::ArticleType() const
{
    // Qualified with the namespace, since the method of the same name hides the enum inside the
    // class.
    return EnumUtility::Parse<kingdom::ArticleType>(articleType);
}

} // namespace kingdom
