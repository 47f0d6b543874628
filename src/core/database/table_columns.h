/*
 * Describes the tables as macros that call other macros supplied by their user. VELMORA_TABLES
 * hands each table's names, constraints and column-list macro to its TABLE argument, which can
 * expand that list with a COLUMN macro of its own; schema_tables.cpp does this to fill its
 * TableDef values, using the parameters it needs and ignoring the rest. Four of the tables refer
 * to photos by id, and custom_book_photos also refers to custom_books, so a referenced table
 * stands before those that point to it.
 */
#pragma once

// Every table of the database, described once. A column is one line:
//
//     COLUMN(recordField, sql_name, C++ type, "SQL definition after the name")
//
// in stored order. The C++ type is std::optional<…> exactly when the definition lacks NOT NULL (checked at compile
// time). A column is required of an insert when it is NOT NULL with neither a DEFAULT nor a PRIMARY KEY that fills
// it in. The row records, the change records (companions), the row mappers, the required-column checks and the
// CREATE TABLE text are all expanded from these lists, so adding a column is one line here, plus the upgrade step
// that brings stored files to it. Only macros: the lists expand wherever the types are already known.

#define VELMORA_SQL_ID "INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"
// Whole seconds since the epoch in UTC, the form that toSql(QDateTime) writes and SqlRow::time()
// reads: midnight at the start of 2 January 1970 is 86400. The default applies on insert only, so
// an update that should move updated_at has to set it. SQLite's ALTER TABLE ADD COLUMN rejects
// such a computed default on a table that holds rows; a column using it needs a table rebuild
// there.
#define VELMORA_SQL_NOW "INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))"
// The argument must be the column's own SQL name, because it is pasted as text into the CHECK:
// web_selected gives CHECK (web_selected IN (0, 1)). toSql(bool) writes just these two values.
#define VELMORA_SQL_FLAG(name) "INTEGER NOT NULL DEFAULT 0 CHECK (" #name " IN (0, 1))"

// Only client_photo_id is required of an insert; a row given nothing else gets rotation 0,
// sync_state 'pending', web_selected 0 and the current time. Uniqueness comes from the partial
// indexes in schema_tables.h: asset_id must be unique where it is set, and local_path only among
// rows whose asset_id is NULL. Two rows with different asset ids may therefore share a path.
#define VELMORA_PHOTOS_COLUMNS(COLUMN)                                                                                 \
    COLUMN(detailLayout, detail_layout, std::optional<QString>, "TEXT")                                                \
    COLUMN(id, id, qint64, VELMORA_SQL_ID)                                                                             \
    COLUMN(serverId, server_id, std::optional<qint64>, "INTEGER")                                                      \
    COLUMN(clientPhotoId, client_photo_id, QString, "TEXT NOT NULL")                                                   \
    COLUMN(assetId, asset_id, std::optional<QString>, "TEXT")                                                          \
    COLUMN(localPath, local_path, std::optional<QString>, "TEXT")                                                      \
    COLUMN(remoteUrl, remote_url, std::optional<QString>, "TEXT")                                                      \
    COLUMN(takenAt, taken_at, std::optional<QDateTime>, "INTEGER")                                                     \
    COLUMN(title, title, std::optional<QString>, "TEXT")                                                               \
    COLUMN(width, width, std::optional<qint64>, "INTEGER")                                                             \
    COLUMN(height, height, std::optional<qint64>, "INTEGER")                                                           \
    COLUMN(rotation, rotation, qint64, "INTEGER NOT NULL DEFAULT 0")                                                   \
    COLUMN(relinkedAt, relinked_at, std::optional<QDateTime>, "INTEGER")                                               \
    COLUMN(syncState, sync_state, QString, "TEXT NOT NULL DEFAULT 'pending'")                                          \
    COLUMN(uploadedAt, uploaded_at, std::optional<QDateTime>, "INTEGER")                                               \
    COLUMN(webSelected, web_selected, bool, VELMORA_SQL_FLAG(web_selected))                                            \
    COLUMN(createdAt, created_at, QDateTime, VELMORA_SQL_NOW)

// photo_id has no ON DELETE action, so while SQLite's foreign_keys setting is on, a photo cannot
// be deleted as long as a meaning points to it. One photo may have several meanings. An insert
// must name photo_id and client_memory_id; body and mood fall back to empty text, never NULL.
#define VELMORA_MEANINGS_COLUMNS(COLUMN)                                                                               \
    COLUMN(stickyColor, sticky_color, std::optional<qint64>, "INTEGER")                                                \
    COLUMN(id, id, qint64, VELMORA_SQL_ID)                                                                             \
    COLUMN(photoId, photo_id, qint64, "INTEGER NOT NULL REFERENCES photos (id)")                                       \
    COLUMN(serverId, server_id, std::optional<qint64>, "INTEGER")                                                      \
    COLUMN(clientMemoryId, client_memory_id, QString, "TEXT NOT NULL")                                                 \
    COLUMN(body, body, QString, "TEXT NOT NULL DEFAULT ''")                                                            \
    COLUMN(mood, mood, QString, "TEXT NOT NULL DEFAULT ''")                                                            \
    COLUMN(createdAt, created_at, QDateTime, VELMORA_SQL_NOW)                                                          \
    COLUMN(updatedAt, updated_at, QDateTime, VELMORA_SQL_NOW)

// UNIQUE (year, month) allows one row per month: a second insert for 2024 and 3 fails unless it
// handles the conflict. The cover is required, so a month without one has no row here, and with
// foreign keys enforced a photo used as a cover cannot be deleted.
#define VELMORA_MONTHLY_BOOK_PREFERENCES_COLUMNS(COLUMN)                                                               \
    COLUMN(id, id, qint64, VELMORA_SQL_ID)                                                                             \
    COLUMN(year, year, qint64, "INTEGER NOT NULL")                                                                     \
    COLUMN(month, month, qint64, "INTEGER NOT NULL")                                                                   \
    COLUMN(coverPhotoId, cover_photo_id, qint64, "INTEGER NOT NULL REFERENCES photos (id)")                            \
    COLUMN(createdAt, created_at, QDateTime, VELMORA_SQL_NOW)                                                          \
    COLUMN(updatedAt, updated_at, QDateTime, VELMORA_SQL_NOW)

// Rows carry their own asset_id and local_path and do not refer to photos, so they need no photos
// row. The partial indexes work as they do for photos: two rows with a NULL asset_id and the path
// /a.jpg collide, but a third with asset_id 'x' and the same path is accepted. A missing asset_id
// has to be NULL, since '' falls outside both indexes.
#define VELMORA_PASSED_PHOTOS_COLUMNS(COLUMN)                                                                          \
    COLUMN(id, id, qint64, VELMORA_SQL_ID)                                                                             \
    COLUMN(assetId, asset_id, std::optional<QString>, "TEXT")                                                          \
    COLUMN(localPath, local_path, std::optional<QString>, "TEXT")                                                      \
    COLUMN(takenAt, taken_at, std::optional<QDateTime>, "INTEGER")                                                     \
    COLUMN(passedAt, passed_at, QDateTime, VELMORA_SQL_NOW)                                                            \
    COLUMN(createdAt, created_at, QDateTime, VELMORA_SQL_NOW)

// One row per key, with the value kept as text, so numbers and flags must be converted by whoever
// stores them. SQLite accepts the keyword key as a column name without quotes.
#define VELMORA_USER_SETTINGS_COLUMNS(COLUMN)                                                                          \
    COLUMN(id, id, qint64, VELMORA_SQL_ID)                                                                             \
    COLUMN(key, key, QString, "TEXT NOT NULL UNIQUE")                                                                  \
    COLUMN(value, value, QString, "TEXT NOT NULL")                                                                     \
    COLUMN(updatedAt, updated_at, QDateTime, VELMORA_SQL_NOW)

// One row per year and month, so a repeated visit has to update the existing row. status has
// neither a DEFAULT nor a CHECK: an insert must name it, and the table takes any text.
#define VELMORA_PERIOD_VISIT_STATUS_COLUMNS(COLUMN)                                                                    \
    COLUMN(id, id, qint64, VELMORA_SQL_ID)                                                                             \
    COLUMN(year, year, qint64, "INTEGER NOT NULL")                                                                     \
    COLUMN(month, month, qint64, "INTEGER NOT NULL")                                                                   \
    COLUMN(status, status, QString, "TEXT NOT NULL")                                                                   \
    COLUMN(visitedAt, visited_at, QDateTime, VELMORA_SQL_NOW)                                                          \
    COLUMN(updatedAt, updated_at, QDateTime, VELMORA_SQL_NOW)

// cover_photo_id must stay nullable, because deleting the photo sets it to NULL and leaves the
// book in place; NOT NULL would make that delete fail. The table does not tie the cover to the
// book's rows in custom_book_photos. An insert must name client_book_id and title.
#define VELMORA_CUSTOM_BOOKS_COLUMNS(COLUMN)                                                                           \
    COLUMN(id, id, qint64, VELMORA_SQL_ID)                                                                             \
    COLUMN(clientBookId, client_book_id, QString, "TEXT NOT NULL UNIQUE")                                              \
    COLUMN(webSelected, web_selected, bool, VELMORA_SQL_FLAG(web_selected))                                            \
    COLUMN(serverId, server_id, std::optional<qint64>, "INTEGER")                                                      \
    COLUMN(title, title, QString, "TEXT NOT NULL")                                                                     \
    COLUMN(coverPhotoId, cover_photo_id, std::optional<qint64>, "INTEGER REFERENCES photos (id) ON DELETE SET NULL")   \
    COLUMN(createdAt, created_at, QDateTime, VELMORA_SQL_NOW)                                                          \
    COLUMN(updatedAt, updated_at, QDateTime, VELMORA_SQL_NOW)

// Links books and photos: the pairs (1, 7) and (2, 7) can both exist, but a second (1, 7) breaks
// the primary key. Deleting either side removes the link rows and leaves the other side alone. The
// key starts with book_id and so does not help a search by photo_id, which has its own index in
// schema_tables.h.
#define VELMORA_CUSTOM_BOOK_PHOTOS_COLUMNS(COLUMN)                                                                     \
    COLUMN(bookId, book_id, qint64, "INTEGER NOT NULL REFERENCES custom_books (id) ON DELETE CASCADE")                 \
    COLUMN(photoId, photo_id, qint64, "INTEGER NOT NULL REFERENCES photos (id) ON DELETE CASCADE")                     \
    COLUMN(addedAt, added_at, QDateTime, VELMORA_SQL_NOW)

// Every table in creation order:
//     TABLE(sql_name, row record, change record, mapper name, column list, "table constraints")
// The mapper name gives rows::<name>(row) and rows::<name>Columns(alias).
#define VELMORA_TABLES(TABLE)                                                                                          \
    TABLE(photos, Photo, PhotosCompanion, photo, VELMORA_PHOTOS_COLUMNS, "")                                           \
    TABLE(meanings, Meaning, MeaningsCompanion, meaning, VELMORA_MEANINGS_COLUMNS, "")                                 \
    TABLE(monthly_book_preferences, MonthlyBookPreference, MonthlyBookPreferencesCompanion, monthlyBookPreference,     \
        VELMORA_MONTHLY_BOOK_PREFERENCES_COLUMNS, "UNIQUE (year, month)")                                              \
    TABLE(passed_photos, PassedPhoto, PassedPhotosCompanion, passedPhoto, VELMORA_PASSED_PHOTOS_COLUMNS, "")           \
    TABLE(user_settings, UserSetting, UserSettingsCompanion, userSetting, VELMORA_USER_SETTINGS_COLUMNS, "")           \
    TABLE(period_visit_status, PeriodVisitStatusData, PeriodVisitStatusCompanion, periodVisit,                         \
        VELMORA_PERIOD_VISIT_STATUS_COLUMNS, "UNIQUE (year, month)")                                                   \
    TABLE(custom_books, CustomBookRow, CustomBooksCompanion, customBook, VELMORA_CUSTOM_BOOKS_COLUMNS, "")             \
    TABLE(custom_book_photos, CustomBookPhoto, CustomBookPhotosCompanion, customBookPhoto,                             \
        VELMORA_CUSTOM_BOOK_PHOTOS_COLUMNS, "PRIMARY KEY (book_id, photo_id)")
