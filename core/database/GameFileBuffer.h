#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QStringList>
#include <algorithm>

// A game file as a save makes it: the bytes streamed now, and the places
// where the bytes of the last save's files come again unchanged (the
// season's history), named by the file and the range they are copied from.
// The save's writer puts them together on the disk; the history is never
// copied in memory.
struct GameFileBytes
{
    struct Reference
    {
        qint64 at = 0;     // the place in this file
        int source = 0;    // the file of `sources` the bytes come from
        qint64 offset = 0; // their place there
        qint64 length = 0;
    };
    QByteArray own;
    QList<Reference> references; // in the order of `at`
    QStringList sources;
    // Bytes made apart (on other threads) that follow `own`, each in the block
    // it was made in: a file's tail goes on after its head without a copy.
    QList<QByteArray> ownTails;

    qint64 Size() const;
    // The bytes made now, in `own` and its tails.
    qint64 OwnSize() const;
    // The file goes on with `tail`, a file made apart (on another thread): its
    // bytes and its ranges follow this file's, their places moved by this size.
    void Append(GameFileBytes&& tail);
    // Hands each stretch in the order of the file: the bytes made now
    // (`reference` null), a block at a time, or a range of a source file.
    template <class Visit> bool EachStretch(Visit&& visit) const
    {
        int block = -1; // -1 for `own`, then the tails
        qint64 inBlock = 0;
        const auto blockAt = [this](int b) -> const QByteArray& { return b < 0 ? own : ownTails.at(b); };
        const auto ownBytes = [&](qint64 at, qint64 length)
        {
            while (length > 0)
            {
                while (inBlock == blockAt(block).size())
                {
                    if (block + 1 >= ownTails.size())
                        return false;
                    ++block;
                    inBlock = 0;
                }
                const qint64 piece = std::min(length, blockAt(block).size() - inBlock);
                if (!visit(at, blockAt(block).constData() + inBlock, piece, nullptr))
                    return false;
                inBlock += piece;
                at += piece;
                length -= piece;
            }
            return true;
        };
        qint64 ownAt = 0, at = 0;
        for (const Reference& reference : references)
        {
            const qint64 length = reference.at - at;
            if (length < 0 || !ownBytes(at, length))
                return false;
            ownAt += length;
            if (!visit(reference.at, nullptr, reference.length, &reference))
                return false;
            at = reference.at + reference.length;
        }
        return ownBytes(at, OwnSize() - ownAt);
    }
};

// A game file made in memory before it goes to disk in one write. A save
// streams millions of small fields; each one here costs a copy into room set
// aside ahead, where a QBuffer resizes its array at every field. Write-only:
// the bytes are handed out whole by TakeBytes, or with the ranges of other
// files they refer to by TakeFile.
class GameFileBuffer final : public QIODevice
{
public:
    // `expected` is the size the file is likely to have (its size at the last
    // save); room for it and some growth is set aside at once.
    explicit GameFileBuffer(qsizetype expected = 0);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_iUsed + m_iReferenced; }
    qint64 pos() const override { return QIODevice::pos() + m_iReferenced; }
    bool seek(qint64 pos) override;

    // The next `length` bytes of the file are those at `offset` of the file
    // `source`, which stays as it is until the file is written.
    void Refer(const QString& source, qint64 offset, qint64 length);

    // The bytes written so far; the buffer is empty after. A buffer that
    // refers to other files has their bytes read in.
    QByteArray TakeBytes();
    // The file made so far, its references with it; the buffer is empty after.
    GameFileBytes TakeFile();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QByteArray m_bytes;
    char* m_pData = nullptr;
    qint64 m_iUsed = 0;
    qint64 m_iReferenced = 0;
    QList<GameFileBytes::Reference> m_References;
    QStringList m_Sources;
};
