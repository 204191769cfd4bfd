<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>BackupFileChooser</name>
    <message>
        <source>Channel Backup File</source>
        <translation>Файл резервної копії каналів</translation>
    </message>
    <message>
        <source>Channel Backup File(*.ech)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.ech)&quot; as it is.</extracomment>
        <translation>Файл резервної копії каналів (*.ech)</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <translation>Список транспондерів</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Список каналів</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>SD/HD</source>
        <translation>SD/HD</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
</context>
<context>
    <name>ChannelAddition</name>
    <message>
        <source>no transponder in that list</source>
        <translation>немає транспондера в тому списку</translation>
    </message>
</context>
<context>
    <name>ChannelIcons</name>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>кодований</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>заблокований</translation>
    </message>
    <message>
        <source>new</source>
        <translation>новий</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Кодований</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокований</translation>
    </message>
</context>
<context>
    <name>ChannelListPages</name>
    <message>
        <source>No.</source>
        <extracomment>Column heading: the channel&apos;s number.</extracomment>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column heading: TV or radio, SD or HD.</extracomment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Супутник</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Column heading (noun): the channel&apos;s parental lock.</extracomment>
        <translation>Блокування</translation>
    </message>
</context>
<context>
    <name>Choice</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радіо</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Whether the channel needs the PIN: not locked, locked.</extracomment>
        <translation>Не заблоковано</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблоковано</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Універсальний</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>DiSEqC A</source>
        <translation>DiSEqC A</translation>
    </message>
    <message>
        <source>DiSEqC B</source>
        <translation>DiSEqC B</translation>
    </message>
    <message>
        <source>DiSEqC C</source>
        <translation>DiSEqC C</translation>
    </message>
    <message>
        <source>DiSEqC D</source>
        <translation>DiSEqC D</translation>
    </message>
    <message>
        <source>Mini A</source>
        <translation>Mini A</translation>
    </message>
    <message>
        <source>Mini B</source>
        <translation>Mini B</translation>
    </message>
    <message>
        <source>Vertical(14v)</source>
        <translation>Вертикальна (14V)</translation>
    </message>
    <message>
        <source>Horizontal(18V)</source>
        <translation>Горизонтальна (18V)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикальна</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтальна</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ігнорувати</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message numerus="yes">
        <source>channels added: %n</source>
        <extracomment>A count of the compare of two databases; the same plural rules for all ten.</extracomment>
        <translation>
            <numerusform>Додано каналів: %n</numerusform>
            <numerusform>Додано каналів: %n</numerusform>
            <numerusform>Додано каналів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels removed: %n</source>
        <translation>
            <numerusform>Видалено каналів: %n</numerusform>
            <numerusform>Видалено каналів: %n</numerusform>
            <numerusform>Видалено каналів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels moved: %n</source>
        <translation>
            <numerusform>Переміщено каналів: %n</numerusform>
            <numerusform>Переміщено каналів: %n</numerusform>
            <numerusform>Переміщено каналів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels renamed: %n</source>
        <translation>
            <numerusform>Перейменовано каналів: %n</numerusform>
            <numerusform>Перейменовано каналів: %n</numerusform>
            <numerusform>Перейменовано каналів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels changed: %n</source>
        <extracomment>Channels with another PID, service id, CA mask, type, lock or transponder.</extracomment>
        <translation>
            <numerusform>Змінено каналів: %n</numerusform>
            <numerusform>Змінено каналів: %n</numerusform>
            <numerusform>Змінено каналів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders added: %n</source>
        <translation>
            <numerusform>Додано транспондерів: %n</numerusform>
            <numerusform>Додано транспондерів: %n</numerusform>
            <numerusform>Додано транспондерів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders removed: %n</source>
        <translation>
            <numerusform>Видалено транспондерів: %n</numerusform>
            <numerusform>Видалено транспондерів: %n</numerusform>
            <numerusform>Видалено транспондерів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders changed: %n</source>
        <translation>
            <numerusform>Змінено транспондерів: %n</numerusform>
            <numerusform>Змінено транспондерів: %n</numerusform>
            <numerusform>Змінено транспондерів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>satellites changed: %n</source>
        <translation>
            <numerusform>Змінено супутників: %n</numerusform>
            <numerusform>Змінено супутників: %n</numerusform>
            <numerusform>Змінено супутників: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>user lists changed: %n</source>
        <extracomment>User lists are the favourites lists 1 to 10.</extracomment>
        <translation>
            <numerusform>Змінено списків обраного: %n</numerusform>
            <numerusform>Змінено списків обраного: %n</numerusform>
            <numerusform>Змінено списків обраного: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 (%2 %3 sid %4)</source>
        <extracomment>A change line of the compare: + added, - removed, &gt; moved, ~ changed, = user list. Keep the sign first. %1 channel name, %2 orbital position (&quot;19.2E&quot;), %3 frequency/polarisation (&quot;10729/V&quot;), %4 service id.</extracomment>
        <translation>+ %1 (%2 %3, Service ID %4)</translation>
    </message>
    <message>
        <source>- %1 (%2 %3 sid %4)</source>
        <extracomment>%1 channel name, %2 orbital position, %3 frequency/polarisation, %4 service id.</extracomment>
        <translation>- %1 (%2 %3, Service ID %4)</translation>
    </message>
    <message>
        <source>&gt; %1: TV %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its TV channel number before, %3 after.</extracomment>
        <translation>&gt; %1: номер ТБ %2 -&gt; %3</translation>
    </message>
    <message>
        <source>&gt; %1: radio %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its radio channel number before, %3 after.</extracomment>
        <translation>&gt; %1: номер радіо %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %2: name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>%1 the channel&apos;s name before, %2 its name now (which also leads the line).</extracomment>
        <translation>~ %2: назва «%1» -&gt; «%2»</translation>
    </message>
    <message>
        <source>~ %1: service_id %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 the value before, %3 after (the same for the PIDs below).</extracomment>
        <translation>~ %1: Service ID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pmt_pid %2 -&gt; %3</source>
        <translation>~ %1: PMT PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: video_pid %2 -&gt; %3</source>
        <translation>~ %1: Video PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: audio_pid %2 -&gt; %3</source>
        <translation>~ %1: Audio PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pcr_pid %2 -&gt; %3</source>
        <translation>~ %1: PCR PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: cas_mask %2 -&gt; %3</source>
        <extracomment>The CA mask: which conditional access systems the channel uses.</extracomment>
        <translation>~ %1: маска CA %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: service_type %2 -&gt; %3</source>
        <extracomment>The service type as its number: 0 SDTV, 1 radio, 2 HDTV.</extracomment>
        <translation>~ %1: тип служби %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: lock %2 -&gt; %3</source>
        <extracomment>The parental lock as its number: 0 unlocked, 1 locked.</extracomment>
        <translation>~ %1: блокування %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: transponder %2 %3 -&gt; %4 %5</source>
        <extracomment>%1 channel name; %2 %3 the orbital position and frequency/polarisation of its transponder before, %4 %5 after (&quot;19.2E 10729/V -&gt; 13.0E 11034/V&quot;).</extracomment>
        <translation>~ %1: транспондер %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <source>= list %1: %2</source>
        <extracomment>%1 the user (favourites) list&apos;s number, %2 what changed in it.</extracomment>
        <translation>= список обраного %1: %2</translation>
    </message>
    <message>
        <source>+ transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation (&quot;10729/22000/V&quot;).</extracomment>
        <translation>+ транспондер %1 %2</translation>
    </message>
    <message>
        <source>- transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation.</extracomment>
        <translation>- транспондер %1 %2</translation>
    </message>
    <message>
        <source>~ %1 %2: frequency %3 -&gt; %4</source>
        <extracomment>%1 %2 the transponder as orbital position and frequency/polarisation (&quot;19.2E 11051/V&quot;); %3 the value before, %4 after (the same for the three below).</extracomment>
        <translation>~ %1 %2: частота %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: symbol_rate %3 -&gt; %4</source>
        <translation>~ %1 %2: символьна швидкість %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: fec %3 -&gt; %4</source>
        <translation>~ %1 %2: FEC %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: pilot %3 -&gt; %4</source>
        <translation>~ %1 %2: пілот-сигнал %3 -&gt; %4</translation>
    </message>
    <message>
        <source>+ satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>+ супутник %1 (%2)</translation>
    </message>
    <message>
        <source>- satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>- супутник %1 (%2)</translation>
    </message>
    <message>
        <source>~ satellite %1 (%2): %3</source>
        <extracomment>%1 satellite name, %2 its orbital position, %3 what changed in it.</extracomment>
        <translation>~ супутник %1 (%2): %3</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>What changed in a user list or satellite: its name, %1 before, %2 after.</extracomment>
        <translation>назва «%1» -&gt; «%2»</translation>
    </message>
    <message>
        <source>TV part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s TV channels: %1 entries before, %2 after.</extracomment>
        <translation>записів у частині ТБ: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>radio part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s radio channels: %1 entries before, %2 after.</extracomment>
        <translation>записів у частині радіо: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>LNB %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s LNB: %1 type and %2 power before, %3 %4 after.</extracomment>
        <translation>LNB %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>22kHz %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s 22 kHz tone: %1 before, %2 after.</extracomment>
        <translation>22 кГц %1 -&gt; %2</translation>
    </message>
    <message>
        <source>DiSEqC %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s DiSEqC: %1 port and %2 DiSEqC 1.1 input before, %3 %4 after.</extracomment>
        <translation>DiSEqC %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>motor %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s motor position number: %1 before, %2 after.</extracomment>
        <translation>позиція мотора %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: &quot;channels added: 3, channels moved: 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>Змін немає.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>none</source>
        <extracomment>In the User lists column: the copy is in no user list.</extracomment>
        <translation>немає</translation>
    </message>
</context>
<context>
    <name>FieldDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel would.</extracomment>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Disk %1</source>
        <extracomment>%1 is the disk&apos;s number, for a partition with &quot;-&quot; and the partition&apos;s number (&quot;1-2&quot;).</extracomment>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>%1 Folder, %2 Files, %3</source>
        <extracomment>The line under a pane: %1 folders, %2 files, %3 the files&apos; total size.</extracomment>
        <translation>Папок: %1, файлів: %2, %3</translation>
    </message>
    <message>
        <source>Free Space : %1</source>
        <extracomment>%1 is the free space of the pane&apos;s disk (&quot;1.5 GB&quot;).</extracomment>
        <translation>Вільно: %1</translation>
    </message>
    <message>
        <source>Free Space : unknown</source>
        <translation>Вільно: невідомо</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find channel</source>
        <translation>Знайти канал</translation>
    </message>
    <message>
        <source>Clear find field</source>
        <translation>Очистити поле пошуку</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find as you type: %1 channels shown of %2 in the list.</extracomment>
        <translation>%1 з %2</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>System default</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation>Мова інтерфейсу:</translation>
    </message>
</context>
<context>
    <name>MainWindowModel</name>
    <message>
        <source>SAT</source>
        <extracomment>Category: channels by satellite.</extracomment>
        <translation>SAT</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Category: the user lists.</extracomment>
        <translation>Обране</translation>
    </message>
    <message>
        <source>A-Z</source>
        <extracomment>Category: channels by first letter.</extracomment>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <extracomment>Category: free-to-air channels and those of each conditional access system.</extracomment>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>SD/HD</source>
        <extracomment>Category: standard and high definition channels.</extracomment>
        <translation>SD/HD</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Category: channels new since the receiver&apos;s last saved state.</extracomment>
        <translation>Нові</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>others</source>
        <extracomment>A-Z entry: names that start with no letter.</extracomment>
        <translation>інші</translation>
    </message>
    <message>
        <source>FTA</source>
        <extracomment>Free-to-air, the FTA/CAS category&apos;s first entry.</extracomment>
        <translation>FTA</translation>
    </message>
    <message>
        <source>SD</source>
        <extracomment>Standard and high definition.</extracomment>
        <translation>SD</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Max. %1 %2!</source>
        <translation>%2: не більше %1!</translation>
    </message>
    <message>
        <source>No channel name!</source>
        <translation>Немає назви каналу!</translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation>Макс. кількість символів</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Така назва вже існує!</translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation>Діапазон Service ID</translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation>Діапазон PMT PID</translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation>Діапазон Video PID</translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation>Діапазон Audio PID</translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation>Діапазон PCR PID</translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation>Досягнуто макс. кількості транспондерів!</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Межа</translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <extracomment>Shown after a transponder was added: a result (&quot;Transponder added.&quot;), not an instruction.</extracomment>
        <translation>Транспондер додано.</translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation>Видалити транспондер і канали?</translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation>Досягнуто макс. кількості каналів у списку!</translation>
    </message>
    <message>
        <source>Add channel.</source>
        <extracomment>Shown after a channel was added: a result (&quot;Channel added.&quot;), not an instruction.</extracomment>
        <translation>Канал додано.</translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation>Видалити канал?</translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation>Немає назви супутника!</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>Діапазон позиції</translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation>Немає частоти LNB!</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>Діапазон LNB</translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation>Неправильний номер позиції</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Діапазон</translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation>Така позиція вже існує!</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Діапазон частот</translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation>Діапазон символьної швидкості</translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation>Виберіть FEC!</translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation>Виберіть поляризацію!</translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation>Виберіть пілот!</translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation>Такий транспондер уже існує!</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>ТБ-канали</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Радіоканали</translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation>Видалити канали?</translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation>Неправильний PIN!</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>Помилка підключення!</translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation>Сервер відключився!</translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation>Помилка підключення USB-накопичувача!</translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation>Помилка запису файлу!</translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation>Помилка читання даних USB-накопичувача!</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>Помилка даних!</translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation>Помилка визначення вільного місця на USB!</translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation>Версія не збігається!</translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation>Немає даних каналів!</translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation>Помилка читання файлу!</translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation>Спочатку оновіть STB!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Помилка!</translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation>Встановіть VLC!</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>Вийти з програми?</translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation>Оновити STB?</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>Помилка оновлення!</translation>
    </message>
    <message>
        <source>Update STB</source>
        <extracomment>Shown after a successful update: a result (&quot;STB updated&quot;), not the menu command.</extracomment>
        <translation>STB оновлено</translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation>Помилка відкриття файлу!</translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation>Дані експортовано!</translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation>Діапазон номерів каналів</translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation>Введіть нову назву.</translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation>USB-накопичувач не підключено!</translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation>Виберіть файл!</translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation>Диск заповнено!</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Скасувати?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Перезаписати файл?</translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation>Файл не існує!</translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation>Помилка перезапису файлу!</translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation>Помилка надсилання!</translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation>Помилка прийому!</translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation>Видалити папку та файли?</translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation>Не вдалося видалити папку!</translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation>Не вдалося видалити файл!</translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation>Символ не підтримується!</translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation>Помилка XML!</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Дублікатів не знайдено.</translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation>Назва не підтримується!</translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation>Назви пропущено!</translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation>Вільне місце невідоме!</translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation>Файли не скопійовано!</translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation>Плеєр не запущено!</translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation>Історію не збережено!</translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <extracomment>After an update the receiver was read back: the data it holds differ from what was sent.</extracomment>
        <translation>Дані ресивера відрізняються!</translation>
    </message>
    <message>
        <source>%1 needed, %2 free</source>
        <extracomment>%1 is the size of the files to copy, %2 the free space on the other side (&quot;1.5 GB&quot;).</extracomment>
        <translation>Потрібно %1, вільно %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of files: %1 more were not listed.</extracomment>
        <translation>і ще %1</translation>
    </message>
    <message>
        <source>Characters that cannot be sent: %1</source>
        <extracomment>%1 lists the characters of a file name, control characters as &quot;0x0A&quot;.</extracomment>
        <translation>Символи, які не можна надіслати: %1</translation>
    </message>
    <message>
        <source>%1 MB/s · %2 left</source>
        <extracomment>A copy&apos;s speed: %1 megabytes per second, %2 the time still needed (&quot;3:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 МБ/с · залишилось %2</translation>
    </message>
    <message>
        <source>The receiver shows a line feed, tab or other control character of this name as &quot;?&quot;, so the file cannot be asked for by its name.</source>
        <translation>Ресивер показує переведення рядка, табуляцію чи інший керувальний символ у цій назві як &quot;?&quot;, тому файл не можна запросити за назвою.</translation>
    </message>
    <message>
        <source>Copy anyway?</source>
        <translation>Усе одно копіювати?</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A message line &quot;label : value&quot;, with the colon as the language writes it after a label (&quot;%1: %2&quot; where no space goes before a colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Max. no. of satellites reached!</source>
        <translation>Досягнуто макс. кількості супутників!</translation>
    </message>
    <message>
        <source>Delete this history entry?</source>
        <translation>Видалити цей запис історії?</translation>
    </message>
    <message>
        <source>%1, downloaded from %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, завантажено з %2</translation>
    </message>
    <message>
        <source>%1, sent to %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, надіслано на %2</translation>
    </message>
    <message>
        <source>%1, unsent changes of %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address or &quot;imported&quot;.</extracomment>
        <translation>%1, ненадіслані зміни %2</translation>
    </message>
    <message>
        <source>It is the newest state downloaded from this receiver.</source>
        <translation>Це найновіший стан, завантажений з цього ресивера.</translation>
    </message>
    <message>
        <source>It is the newest state sent to this receiver.</source>
        <translation>Це найновіший стан, надісланий на цей ресивер.</translation>
    </message>
    <message>
        <source>Among them is the newest state downloaded from or sent to a receiver.</source>
        <translation>Серед них є найновіший стан, завантажений з ресивера або надісланий на нього.</translation>
    </message>
    <message>
        <source>History entry changed!</source>
        <translation>Запис історії змінився!</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:</source>
        <translation>
            <numerusform>Не скопійовано %n файл:</numerusform>
            <numerusform>Не скопійовано %n файли:</numerusform>
            <numerusform>Не скопійовано %n файлів:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) of the listing cannot be files and were left out:</source>
        <translation>
            <numerusform>%n назву зі списку, яка не може бути файлом, пропущено:</numerusform>
            <numerusform>%n назви зі списку, які не можуть бути файлами, пропущено:</numerusform>
            <numerusform>%n назв зі списку, які не можуть бути файлами, пропущено:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ</source>
        <extracomment>After a checked update, per file of the receiver&apos;s database: %1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1: відрізняється %n байт</numerusform>
            <numerusform>%1: відрізняються %n байти</numerusform>
            <numerusform>%1: відрізняються %n байтів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n history entries?</source>
        <extracomment>Asked before deleting several history entries (2 or more).</extracomment>
        <translation>
            <numerusform>Видалити %n запис історії?</numerusform>
            <numerusform>Видалити %n записи історії?</numerusform>
            <numerusform>Видалити %n записів історії?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>Т&amp;ак</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
</context>
<context>
    <name>ReceiverHistory</name>
    <message>
        <source>downloaded</source>
        <translation>завантажено</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>надіслано</translation>
    </message>
    <message>
        <source>unsent</source>
        <translation>не надіслано</translation>
    </message>
    <message>
        <source>unsent changes</source>
        <translation>ненадіслані зміни</translation>
    </message>
    <message>
        <source>satellites added or removed</source>
        <translation>додано або видалено супутники</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>без змін</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>пошкоджено</translation>
    </message>
    <message>
        <source>not the size of a backup file</source>
        <translation>розмір не відповідає файлу резервної копії</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>не файл резервної копії</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читається</translation>
    </message>
    <message>
        <source>differs in bytes only</source>
        <translation>відрізняється лише байтами</translation>
    </message>
</context>
<context>
    <name>ReportWidgets</name>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>SatEditorIcons</name>
    <message>
        <source>TV</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>радіо</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>кодований</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>заблокований</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
    <message numerus="yes">
        <source>%n Byte</source>
        <extracomment>A size in bytes, in the plural form the count needs.</extracomment>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байти</numerusform>
            <numerusform>%n байтів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>%1: not supported by this receiver</source>
        <extracomment>%1 is a modulation or a delivery system with its code rate, such as &quot;DVB-S2 8PSK 9/10&quot;.</extracomment>
        <translation>%1: не підтримується цим ресивером</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>немає частоти</translation>
    </message>
    <message>
        <source>no symbol rate</source>
        <translation>немає символьної швидкості</translation>
    </message>
    <message>
        <source>no polarization</source>
        <translation>немає поляризації</translation>
    </message>
    <message>
        <source>a value that is not a number</source>
        <translation>значення, що не є числом</translation>
    </message>
    <message>
        <source>polarization %1: not a known polarization</source>
        <translation>поляризація %1: невідома поляризація</translation>
    </message>
    <message>
        <source>system %1: not supported by this receiver</source>
        <translation>система %1: не підтримується цим ресивером</translation>
    </message>
    <message>
        <source>modulation %1: not a known modulation</source>
        <translation>модуляція %1: невідома модуляція</translation>
    </message>
    <message>
        <source>DVB-S2 with FEC auto: not supported by this receiver</source>
        <translation>DVB-S2 з FEC auto: не підтримується цим ресивером</translation>
    </message>
    <message>
        <source>fec_inner %1: not a known FEC</source>
        <translation>fec_inner %1: невідомий FEC</translation>
    </message>
    <message>
        <source>frequency %1 MHz: below 1000</source>
        <translation>частота %1 МГц: менше 1000</translation>
    </message>
    <message>
        <source>frequency %1 MHz: above 65535</source>
        <translation>частота %1 МГц: понад 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: below 1000</source>
        <translation>символьна швидкість %1 кС/с: менше 1000</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: above 65535</source>
        <translation>символьна швидкість %1 кС/с: понад 65535</translation>
    </message>
    <message>
        <source>not receivable with this LNB</source>
        <translation>не приймається з цим LNB</translation>
    </message>
    <message>
        <source>repeats an earlier transponder of the file</source>
        <translation>повторює попередній транспондер файлу</translation>
    </message>
    <message>
        <source>no room</source>
        <translation>немає місця</translation>
    </message>
    <message>
        <source>left out: changes only</source>
        <translation>пропущено: лише зміни</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Receiver verified</source>
        <translation>Ресивер перевірено</translation>
    </message>
    <message>
        <source>Could not verify</source>
        <translation>Не вдалося перевірити</translation>
    </message>
</context>
<context>
    <name>tt::AddChannelsDialog</name>
    <message>
        <source>Channels of %1 that the list shown lacks:</source>
        <extracomment>%1 names the backup file or the history entry.</extracomment>
        <translation>Канали з %1, яких немає в показаному списку:</translation>
    </message>
    <message>
        <source>Missing:</source>
        <extracomment>Counts above the list: channels missing, ticked, and how many of the ticked fit.</extracomment>
        <translation>Бракує:</translation>
    </message>
    <message>
        <source>Ticked:</source>
        <translation>Позначено:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Вміститься:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Пошук:</translation>
    </message>
    <message>
        <source>Name, satellite or transponder</source>
        <translation>Назва, супутник або транспондер</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>Позначити &amp;всі</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>&amp;Зняти всі позначки</translation>
    </message>
    <message>
        <source>Missing channels</source>
        <translation>Відсутні канали</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Супутник</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Списки обраного</translation>
    </message>
    <message>
        <source>Cannot be added</source>
        <translation>Не можна додати</translation>
    </message>
    <message>
        <source>Also put them in their &amp;user lists</source>
        <translation>Помістити їх і до їхніх &amp;списків обраного</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радіо</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТБ</translation>
    </message>
</context>
<context>
    <name>tt::ApplyOrderDialog</name>
    <message>
        <source>matched by service:</source>
        <translation>зіставлено за Service ID:</translation>
    </message>
    <message>
        <source>matched by name:</source>
        <translation>зіставлено за назвою:</translation>
    </message>
    <message>
        <source>not in the reference:</source>
        <translation>немає в еталоні:</translation>
    </message>
    <message>
        <source>reference channels not found:</source>
        <translation>канали еталона не знайдено:</translation>
    </message>
    <message>
        <source>The channel list matched against %1:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Список каналів, зіставлений з %1:</translation>
    </message>
    <message>
        <source>&amp;Not in the reference (they go to the end):</source>
        <translation>&amp;Немає в еталоні (йдуть у кінець):</translation>
    </message>
    <message>
        <source>Reference channels not &amp;found:</source>
        <translation>&amp;Канали еталона не знайдено:</translation>
    </message>
    <message>
        <source>Also take the user lists and their names</source>
        <translation>Також узяти списки обраного та їхні назви</translation>
    </message>
</context>
<context>
    <name>tt::BusyWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>tt::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Зміни</translation>
    </message>
</context>
<context>
    <name>tt::ChangesQuestion</name>
    <message>
        <source>Changes</source>
        <translation>Зміни</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Сховати зміни</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Показати зміни</translation>
    </message>
</context>
<context>
    <name>tt::ChannelDialog</name>
    <message>
        <source>Add Channel</source>
        <translation>Додавання каналу</translation>
    </message>
    <message>
        <source>Edit Channel Info</source>
        <translation>Параметри каналу</translation>
    </message>
    <message>
        <source>Channel name :</source>
        <translation>Назва каналу:</translation>
    </message>
    <message>
        <source>Channel type :</source>
        <translation>Тип каналу:</translation>
    </message>
    <message>
        <source>Service ID :</source>
        <translation>Service ID:</translation>
    </message>
    <message>
        <source>PMT PID :</source>
        <extracomment>PID: the packet identifier of the program map table.</extracomment>
        <translation>PMT PID:</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>Video PID:</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>Audio PID:</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <extracomment>PID: the packet identifier of the programme clock reference.</extracomment>
        <translation>PCR PID:</translation>
    </message>
    <message>
        <source>Lock :</source>
        <extracomment>A noun: whether the channel is locked behind the PIN.</extracomment>
        <translation>Блокування:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Додати</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>tt::ChannelNumberDialog</name>
    <message>
        <source>channel number display</source>
        <translation>Нумерація каналів</translation>
    </message>
    <message>
        <source>channel number display : </source>
        <translation>Нумерація каналів: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>tt::ConnectDialog</name>
    <message>
        <source>Connect</source>
        <comment>title</comment>
        <extracomment>Window title of the dialog that asks for the receiver&apos;s address.</extracomment>
        <translation>Підключення</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>IP-адреса:</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>button</comment>
        <extracomment>Button: connect to the receiver.</extracomment>
        <translation>Підключитися</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>tt::DeleteDirectoryWindow</name>
    <message>
        <source>Delete directory...</source>
        <translation>Видалення папки...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Видалення...</translation>
    </message>
</context>
<context>
    <name>tt::DiskSelectDialog</name>
    <message>
        <source>Disk</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; names.</extracomment>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; sizes.</extracomment>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Вибір диска</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Button: mounts the selected disk.</extracomment>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: closes the window without choosing a disk.</extracomment>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>tt::DuplicatesDialog</name>
    <message>
        <source>Duplicate channels</source>
        <translation>Дублікати каналів</translation>
    </message>
    <message>
        <source>Channel (satellite, transponder, service id)</source>
        <translation>Канал (супутник, транспондер, service ID)</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>column</comment>
        <extracomment>The channel&apos;s number in the list.</extracomment>
        <translation>Номер</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Списки обраного</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Видалити дублікати</translation>
    </message>
    <message>
        <source>%1; %2, the copy ticked in each group kept:</source>
        <extracomment>The heading of the duplicates: %1 how many channels have copies (&quot;3 channels with duplicates&quot;), %2 how many copies would go (&quot;4 copies would be deleted&quot;).</extracomment>
        <translation>%1; %2, позначену копію в кожній групі буде збережено:</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) with duplicates</source>
        <translation>
            <numerusform>%n канал із дублікатами</numerusform>
            <numerusform>%n канали з дублікатами</numerusform>
            <numerusform>%n каналів із дублікатами</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copy(ies) would be deleted</source>
        <translation>
            <numerusform>буде видалено %n копію</numerusform>
            <numerusform>буде видалено %n копії</numerusform>
            <numerusform>буде видалено %n копій</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::FileBrowserWindow</name>
    <message>
        <source>folder</source>
        <extracomment>What a screen reader says of the folder image in a row of the file browser.</extracomment>
        <translation>папка</translation>
    </message>
    <message>
        <source>File</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; names.</extracomment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; sizes.</extracomment>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a disk&apos;s label (&quot;Disk 1-2&quot;), %2 its size (&quot;64 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Файловий менеджер</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>The button that chooses the folder on the PC shown in the left pane.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Choose the PC folder</source>
        <translation>Виберіть папку на PC</translation>
    </message>
    <message>
        <source>Choose PC folder</source>
        <translation>Вибрати папку на PC</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>Папка PC</translation>
    </message>
    <message>
        <source>STB folder</source>
        <extracomment>STB: the satellite receiver.</extracomment>
        <translation>Папка STB</translation>
    </message>
    <message>
        <source>Receiver disk</source>
        <translation>Диск ресивера</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <extracomment>Arrow button: copies from the STB&apos;s pane to the PC&apos;s pane (left of it in English). Keep the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.</extracomment>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <extracomment>Arrow button: copies from the PC&apos;s pane to the STB&apos;s pane (right of it in English). Keep the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.</extracomment>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Copy the selected rows from the STB to the PC</source>
        <translation>Копіювати вибрані рядки з STB на PC</translation>
    </message>
    <message>
        <source>Copy the selected rows from the PC to the STB</source>
        <translation>Копіювати вибрані рядки з PC на STB</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>Копіювати на PC</translation>
    </message>
    <message>
        <source>Copy to STB</source>
        <translation>Копіювати на STB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>List both folders again (F5)</source>
        <translation>Оновити обидві папки (F5)</translation>
    </message>
    <message>
        <source>Playing %1…</source>
        <extracomment>%1 is the name of the file being played.</extracomment>
        <translation>Відтворення %1…</translation>
    </message>
    <message>
        <source>Playing… (the receiver is busy)</source>
        <translation>Відтворення… (ресивер зайнятий)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Вибір папки</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Назва папки:</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>name of a new folder</comment>
        <extracomment>The name a new folder is offered with.</extracomment>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>pane summary</comment>
        <extracomment>The line under a pane: %1 the folders, %2 the files, %3 their total size.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Folder</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n папка</numerusform>
            <numerusform>%n папки</numerusform>
            <numerusform>%n папок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файли</numerusform>
            <numerusform>%n файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>What a screen reader says of a file&apos;s row in its first column.</extracomment>
        <translation>файл</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>column</comment>
        <extracomment>Column title of the images that tell folders from files (narrow: keep it short).</extracomment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; dates of last change.</extracomment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Copy to &amp;STB</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Копіювати на &amp;STB</translation>
    </message>
    <message>
        <source>Copy to &amp;PC</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Копіювати на &amp;PC</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Popup entry: deletes the selected rows; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>Popup entry: renames the selected row; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Перейменувати</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <extracomment>Popup entry: plays the selected recording with the player; the letter after &amp; chooses it.</extracomment>
        <translation>Від&amp;творити</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <comment>popup entry</comment>
        <extracomment>Popup entry: makes a folder; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Створити папку</translation>
    </message>
    <message>
        <source>PC files, %1</source>
        <extracomment>A screen reader&apos;s name of the left pane: %1 is the PC folder it shows.</extracomment>
        <translation>Файли PC, %1</translation>
    </message>
    <message>
        <source>STB files, %1</source>
        <extracomment>A screen reader&apos;s name of the right pane: %1 is the STB folder it shows (&quot;/Movies&quot;).</extracomment>
        <translation>Файли STB, %1</translation>
    </message>
    <message>
        <source>Copying to PC</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Копіювання на PC</translation>
    </message>
    <message>
        <source>Copying to STB</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Копіювання на STB</translation>
    </message>
    <message>
        <source>Deleting</source>
        <extracomment>The busy window&apos;s name while rows are deleted on the STB, for a screen reader.</extracomment>
        <translation>Видалення</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <extracomment>The delete question for one file; %1 is its name in quotes.</extracomment>
        <translation>Видалити файл %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many files (&quot;3 files&quot;).</extracomment>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файли</numerusform>
            <numerusform>%n файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many folders (&quot;1 folder&quot;).</extracomment>
        <translation>
            <numerusform>%n папку</numerusform>
            <numerusform>%n папки</numerusform>
            <numerusform>%n папок</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>The delete question for files only; %1 is how many (&quot;3 files&quot;).</extracomment>
        <translation>Видалити %1?</translation>
    </message>
    <message>
        <source>Delete %1 and %2?</source>
        <extracomment>The delete question for files and folders: %1 how many files, %2 how many folders.</extracomment>
        <translation>Видалити %1 і %2?</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a row&apos;s new name.</extracomment>
        <translation>Перейменування</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a new folder&apos;s name.</extracomment>
        <translation>Нова папка</translation>
    </message>
</context>
<context>
    <name>tt::HistoryDialog</name>
    <message>
        <source>States of the receivers, newest first:</source>
        <translation>Стани ресиверів, спочатку нові:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата і час</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Ресивер</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>What a saved state is: downloaded, sent or unsent changes.</extracomment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Канали</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Транспондери</translation>
    </message>
    <message>
        <source>Changes from the entry before</source>
        <translation>Зміни порівняно з попереднім записом</translation>
    </message>
    <message>
        <source>Compare with current</source>
        <translation>Порівняти з поточним</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Експорт…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Add channels from this entry…</source>
        <translation>Додати канали з цього запису…</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 &quot;differs in bytes only&quot;, %2 the files that differ (&quot;chdata.dat&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <extracomment>A damaged history entry: %1 why, then its size in bytes.</extracomment>
        <translation>
            <numerusform>%1 (%n байт)</numerusform>
            <numerusform>%1 (%n байти)</numerusform>
            <numerusform>%1 (%n байтів)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::Ipv4Edit</name>
    <message>
        <source>Address part %1 of 4</source>
        <extracomment>%1 is the part&apos;s place in the address (1 to 4).</extracomment>
        <translation>Частина адреси %1 з 4</translation>
    </message>
</context>
<context>
    <name>tt::MainWindow</name>
    <message>
        <source>TV Channels</source>
        <translation>ТБ-канали</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>Радіоканали</translation>
    </message>
    <message>
        <source>&amp;connect to STB</source>
        <translation>&amp;Підключитися до STB</translation>
    </message>
    <message>
        <source>&amp;update STB</source>
        <translation>&amp;Оновити STB</translation>
    </message>
    <message>
        <source>&amp;export data</source>
        <translation>&amp;Експорт даних</translation>
    </message>
    <message>
        <source>&amp;import data</source>
        <translation>&amp;Імпорт даних</translation>
    </message>
    <message>
        <source>&amp;apply order from backup…</source>
        <translation>За&amp;стосувати порядок із резервної копії…</translation>
    </message>
    <message>
        <source>c&amp;ompare with backup…</source>
        <translation>По&amp;рівняти з резервною копією…</translation>
    </message>
    <message>
        <source>Histor&amp;y…</source>
        <translation>Іс&amp;торія…</translation>
    </message>
    <message>
        <source>update &amp;transponders from satellites.xml…</source>
        <translation>Оновити тр&amp;анспондери з satellites.xml…</translation>
    </message>
    <message>
        <source>export &amp;satellites.xml…</source>
        <translation>Е&amp;кспорт satellites.xml…</translation>
    </message>
    <message>
        <source>&amp;print channel list…</source>
        <translation>&amp;Друк списку каналів…</translation>
    </message>
    <message>
        <source>export c&amp;hannel list…</source>
        <translation>Експорт списку кана&amp;лів…</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>edit user &amp;lists</source>
        <translation>Редагувати списки &amp;обраного</translation>
    </message>
    <message>
        <source>edit &amp;sat lists</source>
        <translation>Редагувати с&amp;упутникові списки</translation>
    </message>
    <message>
        <source>&amp;Find duplicates…</source>
        <translation>Знайти &amp;дублікати…</translation>
    </message>
    <message>
        <source>file &amp;browser</source>
        <translation>&amp;Файловий менеджер</translation>
    </message>
    <message>
        <source>channel &amp;number display</source>
        <translation>&amp;Нумерація каналів</translation>
    </message>
    <message>
        <source>&amp;Character set…</source>
        <translation>&amp;Кодування…</translation>
    </message>
    <message>
        <source>Lan&amp;guage…</source>
        <translation>&amp;Мова…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Скасувати переміщення</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>&amp;Скасувати видалення</translation>
    </message>
    <message>
        <source>&amp;Undo edit</source>
        <translation>&amp;Скасувати редагування</translation>
    </message>
    <message>
        <source>&amp;Undo import</source>
        <translation>&amp;Скасувати імпорт</translation>
    </message>
    <message>
        <source>&amp;Undo download</source>
        <translation>&amp;Скасувати завантаження</translation>
    </message>
    <message>
        <source>&amp;Undo apply order</source>
        <translation>&amp;Скасувати застосування порядку</translation>
    </message>
    <message>
        <source>&amp;Undo update transponders</source>
        <translation>&amp;Скасувати оновлення транспондерів</translation>
    </message>
    <message>
        <source>&amp;Undo delete duplicates</source>
        <translation>&amp;Скасувати видалення дублікатів</translation>
    </message>
    <message>
        <source>&amp;Undo restore</source>
        <translation>&amp;Скасувати відновлення</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>&amp;Повторити переміщення</translation>
    </message>
    <message>
        <source>&amp;Redo delete</source>
        <translation>&amp;Повторити видалення</translation>
    </message>
    <message>
        <source>&amp;Redo edit</source>
        <translation>&amp;Повторити редагування</translation>
    </message>
    <message>
        <source>&amp;Redo import</source>
        <translation>&amp;Повторити імпорт</translation>
    </message>
    <message>
        <source>&amp;Redo download</source>
        <translation>&amp;Повторити завантаження</translation>
    </message>
    <message>
        <source>&amp;Redo apply order</source>
        <translation>&amp;Повторити застосування порядку</translation>
    </message>
    <message>
        <source>&amp;Redo update transponders</source>
        <translation>&amp;Повторити оновлення транспондерів</translation>
    </message>
    <message>
        <source>&amp;Redo delete duplicates</source>
        <translation>&amp;Повторити видалення дублікатів</translation>
    </message>
    <message>
        <source>&amp;Redo restore</source>
        <translation>&amp;Повторити відновлення</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категорії</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Списки</translation>
    </message>
    <message>
        <source>How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, SD/HD. The chosen group fills Lists.</source>
        <translation>Як згруповано канали: SAT, Обране, A-Z, FTA/CAS і, для ТБ, SD/HD. Вибрана група заповнює «Списки».</translation>
    </message>
    <message>
        <source>The entries of the chosen group, such as its satellites or user lists. The chosen entry fills Channels.</source>
        <translation>Елементи вибраної групи, як-от її супутники чи списки обраного. Вибраний елемент заповнює «Канали».</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Канали</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>Character set of names without a selector:</source>
        <translation>Кодування назв без вказаного кодування:</translation>
    </message>
    <message>
        <source>User %1</source>
        <extracomment>An unnamed user list; %1 is its number (1 to 10).</extracomment>
        <translation>Обране %1</translation>
    </message>
    <message>
        <source>print channel list</source>
        <translation>Друк списку каналів</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The printed channel list&apos;s title: %1 is the category (SAT, User, ...), %2 the entry.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Changes from %1 to the list shown:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Зміни в показаному списку порівняно з %1:</translation>
    </message>
    <message>
        <source>Changes from %1 %2 (%3) to the list shown:</source>
        <extracomment>%1 is the receiver&apos;s address, %2 the date and time of the saved state, %3 what it was (downloaded, sent, unsent changes).</extracomment>
        <translation>Зміни в показаному списку порівняно з %1 %2 (%3):</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>A&amp;dd channels from backup…</source>
        <translation>Додати ка&amp;нали з резервної копії…</translation>
    </message>
    <message>
        <source>&amp;Undo add channels</source>
        <translation>&amp;Скасувати додавання каналів</translation>
    </message>
    <message>
        <source>&amp;Redo add channels</source>
        <translation>&amp;Повторити додавання каналів</translation>
    </message>
</context>
<context>
    <name>tt::OverwriteDialog</name>
    <message>
        <source>Overwrite</source>
        <extracomment>Window title of the question whether an existing file is replaced by the copy.</extracomment>
        <translation>Перезапис</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Перезаписати?</translation>
    </message>
    <message>
        <source>All overwrite</source>
        <extracomment>Choice: every further existing file is overwritten without asking.</extracomment>
        <translation>Перезаписати всі</translation>
    </message>
    <message>
        <source>All skip</source>
        <extracomment>Choice: every further existing file is skipped without asking.</extracomment>
        <translation>Пропустити всі</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>tt::PinDialog</name>
    <message>
        <source>Enter PIN</source>
        <translation>Введіть PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <extracomment>The receiver&apos;s personal identification number.</extracomment>
        <translation>PIN</translation>
    </message>
</context>
<context>
    <name>tt::ProgressWindow</name>
    <message>
        <source>File :</source>
        <extracomment>The bar of the file being copied.</extracomment>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>The bar of the whole copy run.</extracomment>
        <translation>Усього:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>tt::RenameDialog</name>
    <message>
        <source>Rename</source>
        <extracomment>The title of the dialog that renames a user list.</extracomment>
        <translation>Перейменування</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Назва списку</translation>
    </message>
</context>
<context>
    <name>tt::SatListEditor</name>
    <message>
        <source>edit sat lists</source>
        <translation>Редагувати супутникові списки</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Змінити транспондер</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Додати транспондер</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Видалити транспондер</translation>
    </message>
    <message>
        <source>Update transponders…</source>
        <extracomment>Merges a satellites.xml file into the satellite&apos;s transponders.</extracomment>
        <translation>Оновити транспондери…</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Змінити канал</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Додати канал</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Видалити канал</translation>
    </message>
    <message>
        <source>Satellite :</source>
        <extracomment>Above the list of satellites; the count follows.</extracomment>
        <translation>Супутник:</translation>
    </message>
    <message>
        <source>Transponder :</source>
        <extracomment>Above the list of transponders; the count follows.</extracomment>
        <translation>Транспондер:</translation>
    </message>
    <message>
        <source>Channel :</source>
        <extracomment>Above the list of channels; the count follows.</extracomment>
        <translation>Канал:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>TV or radio</source>
        <translation>ТБ чи радіо</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Кодований</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокований</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <extracomment>The title of the dialog that chooses a satellites.xml file.</extracomment>
        <translation>Список транспондерів</translation>
    </message>
</context>
<context>
    <name>tt::SatelliteDialog</name>
    <message>
        <source>Edit Satellite Info</source>
        <translation>Параметри супутника</translation>
    </message>
    <message>
        <source>Satellite Name :</source>
        <translation>Назва супутника:</translation>
    </message>
    <message>
        <source>Position :</source>
        <extracomment>The satellite&apos;s orbital position, in degrees East or West.</extracomment>
        <translation>Позиція:</translation>
    </message>
    <message>
        <source>LNB :</source>
        <translation>LNB:</translation>
    </message>
    <message>
        <source>22 KHz :</source>
        <extracomment>The 22 kHz tone the receiver sends to the LNB.</extracomment>
        <translation>22 кГц:</translation>
    </message>
    <message>
        <source>DiSEqC :</source>
        <translation>DiSEqC:</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 :</source>
        <translation>DiSEqC 1.1:</translation>
    </message>
    <message>
        <source>LNB power :</source>
        <translation>Живлення LNB:</translation>
    </message>
    <message>
        <source>Satelite position :</source>
        <extracomment>The position number stored in a DiSEqC motor (1 to 47).</extracomment>
        <translation>Позиція мотора:</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Short for East, after the orbital position.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for West, after the orbital position.</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Півкуля</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>tt::TransponderDialog</name>
    <message>
        <source>Add Transponder</source>
        <translation>Додавання транспондера</translation>
    </message>
    <message>
        <source>Edit Transponder Info</source>
        <translation>Параметри транспондера</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <extracomment>In MHz.</extracomment>
        <translation>Частота:</translation>
    </message>
    <message>
        <source>Symbol Rate :</source>
        <extracomment>In kS/s.</extracomment>
        <translation>Символьна швидкість:</translation>
    </message>
    <message>
        <source>FEC :</source>
        <extracomment>Forward error correction: the delivery system and the code rate.</extracomment>
        <translation>FEC:</translation>
    </message>
    <message>
        <source>Polar :</source>
        <extracomment>Short for polarisation.</extracomment>
        <translation>Поляризація:</translation>
    </message>
    <message>
        <source>Pilot :</source>
        <extracomment>The DVB-S2 pilot symbols.</extracomment>
        <translation>Пілот:</translation>
    </message>
    <message>
        <source>Delivery system</source>
        <translation>Система мовлення</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Додати</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>tt::TransponderImportDialog</name>
    <message>
        <source>satellites matched:</source>
        <translation>зіставлено супутників:</translation>
    </message>
    <message>
        <source>satellites not in the database:</source>
        <translation>супутники, яких немає в базі:</translation>
    </message>
    <message>
        <source>transponders added:</source>
        <translation>додано транспондерів:</translation>
    </message>
    <message>
        <source>transponders changed:</source>
        <translation>змінено транспондерів:</translation>
    </message>
    <message>
        <source>transponders unchanged:</source>
        <translation>транспондерів без змін:</translation>
    </message>
    <message>
        <source>transponders not in the file:</source>
        <translation>транспондери, яких немає у файлі:</translation>
    </message>
    <message>
        <source>transponders skipped:</source>
        <translation>пропущено транспондерів:</translation>
    </message>
    <message>
        <source>(no satellite)</source>
        <translation>(без супутника)</translation>
    </message>
    <message>
        <source>Transponders of %1 from %2:</source>
        <extracomment>%1 is the satellite with its position, %2 the file&apos;s name.</extracomment>
        <translation>Транспондери %1 з %2:</translation>
    </message>
    <message>
        <source>Transponders from %1:</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Транспондери з %1:</translation>
    </message>
    <message>
        <source>The new transponders do not fit. &quot;Apply changes only&quot; takes the changed ones; the new ones count as skipped (no room).</source>
        <translation>Нові транспондери не вміщуються. «Застосувати лише зміни» бере змінені; нові вважаються пропущеними (немає місця).</translation>
    </message>
    <message>
        <source>The file has no satellite at %1.</source>
        <extracomment>%1 is an orbital position such as 19.2E.</extracomment>
        <translation>У файлі немає супутника на позиції %1.</translation>
    </message>
    <message>
        <source>Transponder changes</source>
        <translation>Зміни транспондерів</translation>
    </message>
    <message>
        <source>Satellite / change</source>
        <translation>Супутник / зміна</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n додано</numerusform>
            <numerusform>%n додано</numerusform>
            <numerusform>%n додано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n змінено</numerusform>
            <numerusform>%n змінено</numerusform>
            <numerusform>%n змінено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not in the file</source>
        <translation>
            <numerusform>%n немає у файлі</numerusform>
            <numerusform>%n немає у файлі</numerusform>
            <numerusform>%n немає у файлі</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n пропущено</numerusform>
            <numerusform>%n пропущено</numerusform>
            <numerusform>%n пропущено</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>satellite heading</comment>
        <extracomment>A satellite&apos;s heading: %1 is the satellite, %2 its counts.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the counts of a satellite&apos;s heading.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>added</source>
        <comment>a transponder</comment>
        <translation>додано</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a transponder</comment>
        <translation>змінено</translation>
    </message>
    <message>
        <source>skipped</source>
        <comment>a transponder</comment>
        <translation>пропущено</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>skipped transponder</comment>
        <extracomment>%1 is the file&apos;s transponder, %2 why it was skipped.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not in the file</source>
        <comment>a transponder</comment>
        <translation>немає у файлі</translation>
    </message>
    <message>
        <source>Apply changes only</source>
        <extracomment>A button: changes the transponders as the review shows.</extracomment>
        <translation>Застосувати лише зміни</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
</context>
<context>
    <name>tt::UserListsEditorWindow</name>
    <message>
        <source>edit user lists</source>
        <translation>Редагувати списки обраного</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A button: renames the user list shown.</extracomment>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: saves the user lists and closes the window.</extracomment>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Список обраного</translation>
    </message>
    <message>
        <source>Channels from</source>
        <translation>Канали з</translation>
    </message>
    <message>
        <source>User list channels</source>
        <translation>Канали списку обраного</translation>
    </message>
    <message>
        <source>Channels to add</source>
        <translation>Канали для додавання</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Додати до списку</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Прибрати зі списку</translation>
    </message>
    <message>
        <source>Add the selected channels to the list (or drag them onto it)</source>
        <translation>Додати вибрані канали до списку (або перетягнути їх на нього)</translation>
    </message>
    <message>
        <source>Remove the selected entries from the list</source>
        <translation>Прибрати вибрані записи зі списку</translation>
    </message>
</context>
</TS>
