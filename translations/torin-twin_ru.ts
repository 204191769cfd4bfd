<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>BackupFileChooser</name>
    <message>
        <source>Channel Backup File</source>
        <translation>Файл резервной копии каналов</translation>
    </message>
    <message>
        <source>Channel Backup File(*.ech)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.ech)&quot; as it is.</extracomment>
        <translation>Файл резервной копии каналов (*.ech)</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <translation>Список транспондеров</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Список каналов</translation>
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
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>ChannelAddition</name>
    <message>
        <source>no transponder in that list</source>
        <translation>нет транспондера в том списке</translation>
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
        <translation>кодированный</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>заблокирован</translation>
    </message>
    <message>
        <source>new</source>
        <translation>новый</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Кодированный</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокирован</translation>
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
        <translation>Название</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column heading: TV or radio, SD or HD.</extracomment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Column heading (noun): the channel&apos;s parental lock.</extracomment>
        <translation>Блокировка</translation>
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
        <translation>Радио</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Whether the channel needs the PIN: not locked, locked.</extracomment>
        <translation>Без блокировки</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>С блокировкой</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Универсальный</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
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
        <translation>Вертикальная (14V)</translation>
    </message>
    <message>
        <source>Horizontal(18V)</source>
        <translation>Горизонтальная (18V)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикальная</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтальная</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Игнорировать</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message numerus="yes">
        <source>channels added: %n</source>
        <extracomment>A count of the compare of two databases; the same plural rules for all ten.</extracomment>
        <translation>
            <numerusform>Добавлено каналов: %n</numerusform>
            <numerusform>Добавлено каналов: %n</numerusform>
            <numerusform>Добавлено каналов: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels removed: %n</source>
        <translation>
            <numerusform>Удалено каналов: %n</numerusform>
            <numerusform>Удалено каналов: %n</numerusform>
            <numerusform>Удалено каналов: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels moved: %n</source>
        <translation>
            <numerusform>Перемещено каналов: %n</numerusform>
            <numerusform>Перемещено каналов: %n</numerusform>
            <numerusform>Перемещено каналов: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels renamed: %n</source>
        <translation>
            <numerusform>Переименовано каналов: %n</numerusform>
            <numerusform>Переименовано каналов: %n</numerusform>
            <numerusform>Переименовано каналов: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels changed: %n</source>
        <extracomment>Channels with another PID, service id, CA mask, type, lock or transponder.</extracomment>
        <translation>
            <numerusform>Изменено каналов: %n</numerusform>
            <numerusform>Изменено каналов: %n</numerusform>
            <numerusform>Изменено каналов: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders added: %n</source>
        <translation>
            <numerusform>Добавлено транспондеров: %n</numerusform>
            <numerusform>Добавлено транспондеров: %n</numerusform>
            <numerusform>Добавлено транспондеров: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders removed: %n</source>
        <translation>
            <numerusform>Удалено транспондеров: %n</numerusform>
            <numerusform>Удалено транспондеров: %n</numerusform>
            <numerusform>Удалено транспондеров: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders changed: %n</source>
        <translation>
            <numerusform>Изменено транспондеров: %n</numerusform>
            <numerusform>Изменено транспондеров: %n</numerusform>
            <numerusform>Изменено транспондеров: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>satellites changed: %n</source>
        <translation>
            <numerusform>Изменено спутников: %n</numerusform>
            <numerusform>Изменено спутников: %n</numerusform>
            <numerusform>Изменено спутников: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>user lists changed: %n</source>
        <extracomment>User lists are the favourites lists 1 to 10.</extracomment>
        <translation>
            <numerusform>Изменено списков избранного: %n</numerusform>
            <numerusform>Изменено списков избранного: %n</numerusform>
            <numerusform>Изменено списков избранного: %n</numerusform>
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
        <translation>&gt; %1: номер ТВ %2 -&gt; %3</translation>
    </message>
    <message>
        <source>&gt; %1: radio %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its radio channel number before, %3 after.</extracomment>
        <translation>&gt; %1: номер радио %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %2: name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>%1 the channel&apos;s name before, %2 its name now (which also leads the line).</extracomment>
        <translation>~ %2: название «%1» -&gt; «%2»</translation>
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
        <translation>~ %1: тип службы %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: lock %2 -&gt; %3</source>
        <extracomment>The parental lock as its number: 0 unlocked, 1 locked.</extracomment>
        <translation>~ %1: блокировка %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: transponder %2 %3 -&gt; %4 %5</source>
        <extracomment>%1 channel name; %2 %3 the orbital position and frequency/polarisation of its transponder before, %4 %5 after (&quot;19.2E 10729/V -&gt; 13.0E 11034/V&quot;).</extracomment>
        <translation>~ %1: транспондер %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <source>= list %1: %2</source>
        <extracomment>%1 the user (favourites) list&apos;s number, %2 what changed in it.</extracomment>
        <translation>= список избранного %1: %2</translation>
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
        <translation>~ %1 %2: символьная скорость %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: fec %3 -&gt; %4</source>
        <translation>~ %1 %2: FEC %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: pilot %3 -&gt; %4</source>
        <translation>~ %1 %2: пилот-сигнал %3 -&gt; %4</translation>
    </message>
    <message>
        <source>+ satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>+ спутник %1 (%2)</translation>
    </message>
    <message>
        <source>- satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>- спутник %1 (%2)</translation>
    </message>
    <message>
        <source>~ satellite %1 (%2): %3</source>
        <extracomment>%1 satellite name, %2 its orbital position, %3 what changed in it.</extracomment>
        <translation>~ спутник %1 (%2): %3</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>What changed in a user list or satellite: its name, %1 before, %2 after.</extracomment>
        <translation>название «%1» -&gt; «%2»</translation>
    </message>
    <message>
        <source>TV part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s TV channels: %1 entries before, %2 after.</extracomment>
        <translation>записей в части ТВ: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>radio part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s radio channels: %1 entries before, %2 after.</extracomment>
        <translation>записей в части радио: %1 -&gt; %2</translation>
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
        <translation>позиция мотора %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: &quot;channels added: 3, channels moved: 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>Изменений нет.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>none</source>
        <extracomment>In the User lists column: the copy is in no user list.</extracomment>
        <translation>нет</translation>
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
        <translation>Отмена</translation>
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
        <translation>Папок: %1, файлов: %2, %3</translation>
    </message>
    <message>
        <source>Free Space : %1</source>
        <extracomment>%1 is the free space of the pane&apos;s disk (&quot;1.5 GB&quot;).</extracomment>
        <translation>Свободно: %1</translation>
    </message>
    <message>
        <source>Free Space : unknown</source>
        <translation>Свободно: неизвестно</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find channel</source>
        <translation>Найти канал</translation>
    </message>
    <message>
        <source>Clear find field</source>
        <translation>Очистить поле поиска</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find as you type: %1 channels shown of %2 in the list.</extracomment>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation>Язык интерфейса:</translation>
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
        <translation>Избранное</translation>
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
        <translation>Новые</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>others</source>
        <extracomment>A-Z entry: names that start with no letter.</extracomment>
        <translation>прочие</translation>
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
        <translation>%2: не более %1!</translation>
    </message>
    <message>
        <source>No channel name!</source>
        <translation>Нет названия канала!</translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation>Макс. число символов</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Такое название уже существует!</translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation>Диапазон Service ID</translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation>Диапазон PMT PID</translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation>Диапазон Video PID</translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation>Диапазон Audio PID</translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation>Диапазон PCR PID</translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation>Достигнуто макс. число транспондеров!</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Предел</translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <extracomment>Shown after a transponder was added: a result (&quot;Transponder added.&quot;), not an instruction.</extracomment>
        <translation>Транспондер добавлен.</translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation>Удалить транспондер и каналы?</translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation>Достигнуто макс. число каналов в списке!</translation>
    </message>
    <message>
        <source>Add channel.</source>
        <extracomment>Shown after a channel was added: a result (&quot;Channel added.&quot;), not an instruction.</extracomment>
        <translation>Канал добавлен.</translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation>Удалить канал?</translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation>Нет названия спутника!</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>Диапазон позиции</translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation>Нет частоты LNB!</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>Диапазон LNB</translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation>Неверный номер позиции</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation>Такая позиция уже существует!</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Диапазон частот</translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation>Диапазон символьной скорости</translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation>Выберите FEC!</translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation>Выберите поляризацию!</translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation>Выберите пилот!</translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation>Такой транспондер уже существует!</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>ТВ-каналы</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Радиоканалы</translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation>Удалить каналы?</translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation>Неверный PIN!</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>Ошибка подключения!</translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation>Сервер отключился!</translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation>Ошибка подключения USB-накопителя!</translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation>Ошибка записи файла!</translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation>Ошибка чтения данных USB-накопителя!</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>Ошибка данных!</translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation>Ошибка определения свободного места на USB!</translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation>Версия не совпадает!</translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation>Нет данных каналов!</translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation>Ошибка чтения файла!</translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation>Сначала обновите STB!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation>Установите VLC!</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>Выйти из программы?</translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation>Обновить STB?</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>Ошибка обновления!</translation>
    </message>
    <message>
        <source>Update STB</source>
        <extracomment>Shown after a successful update: a result (&quot;STB updated&quot;), not the menu command.</extracomment>
        <translation>STB обновлён</translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation>Ошибка открытия файла!</translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation>Данные экспортированы!</translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation>Диапазон номеров каналов</translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation>Введите новое название.</translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation>USB-накопитель не подключен!</translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation>Выберите файл!</translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation>Диск заполнен!</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Отменить?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Перезаписать файл?</translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation>Файл не существует!</translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation>Ошибка перезаписи файла!</translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation>Ошибка отправки!</translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation>Ошибка приёма!</translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation>Удалить папку и файлы?</translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation>Не удалось удалить папку!</translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation>Не удалось удалить файл!</translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation>Символ не поддерживается!</translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation>Ошибка XML!</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Дубликаты не найдены.</translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation>Название не поддерживается!</translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation>Названия пропущены!</translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation>Свободное место неизвестно!</translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation>Файлы не скопированы!</translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation>Плеер не запущен!</translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation>История не сохранена!</translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <extracomment>After an update the receiver was read back: the data it holds differ from what was sent.</extracomment>
        <translation>Данные в ресивере отличаются!</translation>
    </message>
    <message>
        <source>%1 needed, %2 free</source>
        <extracomment>%1 is the size of the files to copy, %2 the free space on the other side (&quot;1.5 GB&quot;).</extracomment>
        <translation>Нужно %1, свободно %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of files: %1 more were not listed.</extracomment>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>Characters that cannot be sent: %1</source>
        <extracomment>%1 lists the characters of a file name, control characters as &quot;0x0A&quot;.</extracomment>
        <translation>Символы, которые нельзя отправить: %1</translation>
    </message>
    <message>
        <source>%1 MB/s · %2 left</source>
        <extracomment>A copy&apos;s speed: %1 megabytes per second, %2 the time still needed (&quot;3:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 МБ/с · осталось %2</translation>
    </message>
    <message>
        <source>The receiver shows a line feed, tab or other control character of this name as &quot;?&quot;, so the file cannot be asked for by its name.</source>
        <translation>Ресивер показывает перевод строки, табуляцию и другие управляющие символы в этом имени как «?», поэтому файл нельзя запросить по имени.</translation>
    </message>
    <message>
        <source>Copy anyway?</source>
        <translation>Всё равно копировать?</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A message line &quot;label : value&quot;, with the colon as the language writes it after a label (&quot;%1: %2&quot; where no space goes before a colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Max. no. of satellites reached!</source>
        <translation>Достигнуто макс. число спутников!</translation>
    </message>
    <message>
        <source>Delete this history entry?</source>
        <translation>Удалить эту запись истории?</translation>
    </message>
    <message>
        <source>%1, downloaded from %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, загружено с %2</translation>
    </message>
    <message>
        <source>%1, sent to %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, отправлено на %2</translation>
    </message>
    <message>
        <source>%1, unsent changes of %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address or &quot;imported&quot;.</extracomment>
        <translation>%1, неотправленные изменения %2</translation>
    </message>
    <message>
        <source>It is the newest state downloaded from this receiver.</source>
        <translation>Это последнее состояние, загруженное с этого ресивера.</translation>
    </message>
    <message>
        <source>It is the newest state sent to this receiver.</source>
        <translation>Это последнее состояние, отправленное на этот ресивер.</translation>
    </message>
    <message>
        <source>Among them is the newest state downloaded from or sent to a receiver.</source>
        <translation>Среди них есть последнее состояние, загруженное с ресивера или отправленное на него.</translation>
    </message>
    <message>
        <source>History entry changed!</source>
        <translation>Запись истории изменилась!</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:</source>
        <translation>
            <numerusform>Не скопирован %n файл:</numerusform>
            <numerusform>Не скопированы %n файла:</numerusform>
            <numerusform>Не скопировано %n файлов:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) of the listing cannot be files and were left out:</source>
        <translation>
            <numerusform>%n имя из листинга не может быть файлом и пропущено:</numerusform>
            <numerusform>%n имени из листинга не могут быть файлами и пропущены:</numerusform>
            <numerusform>%n имён из листинга не могут быть файлами и пропущены:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ</source>
        <extracomment>After a checked update, per file of the receiver&apos;s database: %1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1: отличается %n байт</numerusform>
            <numerusform>%1: отличаются %n байта</numerusform>
            <numerusform>%1: отличаются %n байтов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n history entries?</source>
        <extracomment>Asked before deleting several history entries (2 or more).</extracomment>
        <translation>
            <numerusform>Удалить %n запись истории?</numerusform>
            <numerusform>Удалить %n записи истории?</numerusform>
            <numerusform>Удалить %n записей истории?</numerusform>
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
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>ReceiverHistory</name>
    <message>
        <source>downloaded</source>
        <translation>загружено</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>отправлено</translation>
    </message>
    <message>
        <source>unsent</source>
        <translation>не отправлено</translation>
    </message>
    <message>
        <source>unsent changes</source>
        <translation>неотправленные изменения</translation>
    </message>
    <message>
        <source>satellites added or removed</source>
        <translation>спутники добавлены или удалены</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>повреждено</translation>
    </message>
    <message>
        <source>not the size of a backup file</source>
        <translation>размер не соответствует файлу резервной копии</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>не файл резервной копии</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>differs in bytes only</source>
        <translation>отличается только байтами</translation>
    </message>
</context>
<context>
    <name>ReportWidgets</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SatEditorIcons</name>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>радио</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>кодированный</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>заблокирован</translation>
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
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>%1: not supported by this receiver</source>
        <extracomment>%1 is a modulation or a delivery system with its code rate, such as &quot;DVB-S2 8PSK 9/10&quot;.</extracomment>
        <translation>%1: не поддерживается этим ресивером</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>нет частоты</translation>
    </message>
    <message>
        <source>no symbol rate</source>
        <translation>нет символьной скорости</translation>
    </message>
    <message>
        <source>no polarization</source>
        <translation>нет поляризации</translation>
    </message>
    <message>
        <source>a value that is not a number</source>
        <translation>значение не является числом</translation>
    </message>
    <message>
        <source>polarization %1: not a known polarization</source>
        <translation>поляризация %1: неизвестная поляризация</translation>
    </message>
    <message>
        <source>system %1: not supported by this receiver</source>
        <translation>система %1: не поддерживается этим ресивером</translation>
    </message>
    <message>
        <source>modulation %1: not a known modulation</source>
        <translation>модуляция %1: неизвестная модуляция</translation>
    </message>
    <message>
        <source>DVB-S2 with FEC auto: not supported by this receiver</source>
        <translation>DVB-S2 с FEC auto: не поддерживается этим ресивером</translation>
    </message>
    <message>
        <source>fec_inner %1: not a known FEC</source>
        <translation>fec_inner %1: неизвестный FEC</translation>
    </message>
    <message>
        <source>frequency %1 MHz: below 1000</source>
        <translation>частота %1 МГц: ниже 1000</translation>
    </message>
    <message>
        <source>frequency %1 MHz: above 65535</source>
        <translation>частота %1 МГц: выше 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: below 1000</source>
        <translation>символьная скорость %1 кСим/с: ниже 1000</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: above 65535</source>
        <translation>символьная скорость %1 кСим/с: выше 65535</translation>
    </message>
    <message>
        <source>not receivable with this LNB</source>
        <translation>не принимается с этим LNB</translation>
    </message>
    <message>
        <source>repeats an earlier transponder of the file</source>
        <translation>повторяет предыдущий транспондер файла</translation>
    </message>
    <message>
        <source>no room</source>
        <translation>нет места</translation>
    </message>
    <message>
        <source>left out: changes only</source>
        <translation>пропущен: только изменения</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Receiver verified</source>
        <translation>Ресивер проверен</translation>
    </message>
    <message>
        <source>Could not verify</source>
        <translation>Проверить не удалось</translation>
    </message>
</context>
<context>
    <name>tt::AddChannelsDialog</name>
    <message>
        <source>Channels of %1 that the list shown lacks:</source>
        <extracomment>%1 names the backup file or the history entry.</extracomment>
        <translation>Каналы из %1, которых нет в показанном списке:</translation>
    </message>
    <message>
        <source>Missing:</source>
        <extracomment>Counts above the list: channels missing, ticked, and how many of the ticked fit.</extracomment>
        <translation>Отсутствует:</translation>
    </message>
    <message>
        <source>Ticked:</source>
        <translation>Отмечено:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Поместится:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Поиск:</translation>
    </message>
    <message>
        <source>Name, satellite or transponder</source>
        <translation>Название, спутник или транспондер</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>Отметить &amp;все</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>Снять все &amp;отметки</translation>
    </message>
    <message>
        <source>Missing channels</source>
        <translation>Отсутствующие каналы</translation>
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
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Списки избранного</translation>
    </message>
    <message>
        <source>Cannot be added</source>
        <translation>Нельзя добавить</translation>
    </message>
    <message>
        <source>Also put them in their &amp;user lists</source>
        <translation>Поместить их и в их &amp;списки избранного</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
</context>
<context>
    <name>tt::ApplyOrderDialog</name>
    <message>
        <source>matched by service:</source>
        <translation>сопоставлено по Service ID:</translation>
    </message>
    <message>
        <source>matched by name:</source>
        <translation>сопоставлено по названию:</translation>
    </message>
    <message>
        <source>not in the reference:</source>
        <translation>нет в эталоне:</translation>
    </message>
    <message>
        <source>reference channels not found:</source>
        <translation>каналы эталона не найдены:</translation>
    </message>
    <message>
        <source>The channel list matched against %1:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Список каналов, сопоставленный с %1:</translation>
    </message>
    <message>
        <source>&amp;Not in the reference (they go to the end):</source>
        <translation>&amp;Нет в эталоне (идут в конец):</translation>
    </message>
    <message>
        <source>Reference channels not &amp;found:</source>
        <translation>&amp;Каналы эталона не найдены:</translation>
    </message>
    <message>
        <source>Also take the user lists and their names</source>
        <translation>Взять также списки избранного и их названия</translation>
    </message>
</context>
<context>
    <name>tt::BusyWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tt::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Изменения</translation>
    </message>
</context>
<context>
    <name>tt::ChangesQuestion</name>
    <message>
        <source>Changes</source>
        <translation>Изменения</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Скрыть изменения</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Показать изменения</translation>
    </message>
</context>
<context>
    <name>tt::ChannelDialog</name>
    <message>
        <source>Add Channel</source>
        <translation>Добавление канала</translation>
    </message>
    <message>
        <source>Edit Channel Info</source>
        <translation>Параметры канала</translation>
    </message>
    <message>
        <source>Channel name :</source>
        <translation>Название канала:</translation>
    </message>
    <message>
        <source>Channel type :</source>
        <translation>Тип канала:</translation>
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
        <translation>Блокировка:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tt::ChannelNumberDialog</name>
    <message>
        <source>channel number display</source>
        <translation>Нумерация каналов</translation>
    </message>
    <message>
        <source>channel number display : </source>
        <translation>Нумерация каналов: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>tt::ConnectDialog</name>
    <message>
        <source>Connect</source>
        <comment>title</comment>
        <extracomment>Window title of the dialog that asks for the receiver&apos;s address.</extracomment>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>button</comment>
        <extracomment>Button: connect to the receiver.</extracomment>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tt::DeleteDirectoryWindow</name>
    <message>
        <source>Delete directory...</source>
        <translation>Удаление папки...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Удаление...</translation>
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
        <translation>Размер</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Выбор диска</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Button: mounts the selected disk.</extracomment>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: closes the window without choosing a disk.</extracomment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tt::DuplicatesDialog</name>
    <message>
        <source>Duplicate channels</source>
        <translation>Дубликаты каналов</translation>
    </message>
    <message>
        <source>Channel (satellite, transponder, service id)</source>
        <translation>Канал (спутник, транспондер, service ID)</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>column</comment>
        <extracomment>The channel&apos;s number in the list.</extracomment>
        <translation>Номер</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Списки избранного</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Удалить дубликаты</translation>
    </message>
    <message>
        <source>%1; %2, the copy ticked in each group kept:</source>
        <extracomment>The heading of the duplicates: %1 how many channels have copies (&quot;3 channels with duplicates&quot;), %2 how many copies would go (&quot;4 copies would be deleted&quot;).</extracomment>
        <translation>%1; %2, в каждой группе остаётся отмеченная копия:</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) with duplicates</source>
        <translation>
            <numerusform>%n канал с дубликатами</numerusform>
            <numerusform>%n канала с дубликатами</numerusform>
            <numerusform>%n каналов с дубликатами</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copy(ies) would be deleted</source>
        <translation>
            <numerusform>будет удалена %n копия</numerusform>
            <numerusform>будут удалены %n копии</numerusform>
            <numerusform>будет удалено %n копий</numerusform>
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
        <translation>Размер</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a disk&apos;s label (&quot;Disk 1-2&quot;), %2 its size (&quot;64 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Файловый менеджер</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>The button that chooses the folder on the PC shown in the left pane.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Choose the PC folder</source>
        <translation>Выберите папку на PC</translation>
    </message>
    <message>
        <source>Choose PC folder</source>
        <translation>Выбрать папку на PC</translation>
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
        <translation>Копировать выбранные строки с STB на PC</translation>
    </message>
    <message>
        <source>Copy the selected rows from the PC to the STB</source>
        <translation>Копировать выбранные строки с PC на STB</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>Копировать на PC</translation>
    </message>
    <message>
        <source>Copy to STB</source>
        <translation>Копировать на STB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>List both folders again (F5)</source>
        <translation>Обновить обе папки (F5)</translation>
    </message>
    <message>
        <source>Playing %1…</source>
        <extracomment>%1 is the name of the file being played.</extracomment>
        <translation>Воспроизведение %1…</translation>
    </message>
    <message>
        <source>Playing… (the receiver is busy)</source>
        <translation>Воспроизведение… (ресивер занят)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Имя папки:</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>name of a new folder</comment>
        <extracomment>The name a new folder is offered with.</extracomment>
        <translation>Новая папка</translation>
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
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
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
        <translation>Копировать на &amp;STB</translation>
    </message>
    <message>
        <source>Copy to &amp;PC</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Копировать на &amp;PC</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Popup entry: deletes the selected rows; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>Popup entry: renames the selected row; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <extracomment>Popup entry: plays the selected recording with the player; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Воспроизвести</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <comment>popup entry</comment>
        <extracomment>Popup entry: makes a folder; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Создать папку</translation>
    </message>
    <message>
        <source>PC files, %1</source>
        <extracomment>A screen reader&apos;s name of the left pane: %1 is the PC folder it shows.</extracomment>
        <translation>Файлы PC, %1</translation>
    </message>
    <message>
        <source>STB files, %1</source>
        <extracomment>A screen reader&apos;s name of the right pane: %1 is the STB folder it shows (&quot;/Movies&quot;).</extracomment>
        <translation>Файлы STB, %1</translation>
    </message>
    <message>
        <source>Copying to PC</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Копирование на PC</translation>
    </message>
    <message>
        <source>Copying to STB</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Копирование на STB</translation>
    </message>
    <message>
        <source>Deleting</source>
        <extracomment>The busy window&apos;s name while rows are deleted on the STB, for a screen reader.</extracomment>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <extracomment>The delete question for one file; %1 is its name in quotes.</extracomment>
        <translation>Удалить файл %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many files (&quot;3 files&quot;).</extracomment>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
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
        <translation>Удалить %1?</translation>
    </message>
    <message>
        <source>Delete %1 and %2?</source>
        <extracomment>The delete question for files and folders: %1 how many files, %2 how many folders.</extracomment>
        <translation>Удалить %1 и %2?</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a row&apos;s new name.</extracomment>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a new folder&apos;s name.</extracomment>
        <translation>Новая папка</translation>
    </message>
</context>
<context>
    <name>tt::HistoryDialog</name>
    <message>
        <source>States of the receivers, newest first:</source>
        <translation>Состояния ресиверов, сначала новые:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Ресивер</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>What a saved state is: downloaded, sent or unsent changes.</extracomment>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <source>Changes from the entry before</source>
        <translation>Изменения по сравнению с предыдущей записью</translation>
    </message>
    <message>
        <source>Compare with current</source>
        <translation>Сравнить с текущим</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add channels from this entry…</source>
        <translation>Добавить каналы из этой записи…</translation>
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
            <numerusform>%1 (%n байта)</numerusform>
            <numerusform>%1 (%n байт)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::Ipv4Edit</name>
    <message>
        <source>Address part %1 of 4</source>
        <extracomment>%1 is the part&apos;s place in the address (1 to 4).</extracomment>
        <translation>Часть адреса %1 из 4</translation>
    </message>
</context>
<context>
    <name>tt::MainWindow</name>
    <message>
        <source>TV Channels</source>
        <translation>ТВ-каналы</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>Радиоканалы</translation>
    </message>
    <message>
        <source>&amp;connect to STB</source>
        <translation>&amp;Подключиться к STB</translation>
    </message>
    <message>
        <source>&amp;update STB</source>
        <translation>&amp;Обновить STB</translation>
    </message>
    <message>
        <source>&amp;export data</source>
        <translation>&amp;Экспорт данных</translation>
    </message>
    <message>
        <source>&amp;import data</source>
        <translation>&amp;Импорт данных</translation>
    </message>
    <message>
        <source>&amp;apply order from backup…</source>
        <translation>При&amp;менить порядок из резервной копии…</translation>
    </message>
    <message>
        <source>c&amp;ompare with backup…</source>
        <translation>&amp;Сравнить с резервной копией…</translation>
    </message>
    <message>
        <source>Histor&amp;y…</source>
        <translation>Ис&amp;тория…</translation>
    </message>
    <message>
        <source>update &amp;transponders from satellites.xml…</source>
        <translation>Обновить тр&amp;анспондеры из satellites.xml…</translation>
    </message>
    <message>
        <source>export &amp;satellites.xml…</source>
        <translation>Э&amp;кспорт satellites.xml…</translation>
    </message>
    <message>
        <source>&amp;print channel list…</source>
        <translation>Пе&amp;чать списка каналов…</translation>
    </message>
    <message>
        <source>export c&amp;hannel list…</source>
        <translation>Экспорт списка кана&amp;лов…</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>edit user &amp;lists</source>
        <translation>Редактировать списки &amp;избранного</translation>
    </message>
    <message>
        <source>edit &amp;sat lists</source>
        <translation>Редактировать &amp;спутниковые списки</translation>
    </message>
    <message>
        <source>&amp;Find duplicates…</source>
        <translation>Найти &amp;дубликаты…</translation>
    </message>
    <message>
        <source>file &amp;browser</source>
        <translation>&amp;Файловый менеджер</translation>
    </message>
    <message>
        <source>channel &amp;number display</source>
        <translation>&amp;Нумерация каналов</translation>
    </message>
    <message>
        <source>&amp;Character set…</source>
        <translation>&amp;Кодировка…</translation>
    </message>
    <message>
        <source>Lan&amp;guage…</source>
        <translation>&amp;Язык…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Отменить перемещение</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>&amp;Отменить удаление</translation>
    </message>
    <message>
        <source>&amp;Undo edit</source>
        <translation>&amp;Отменить правку</translation>
    </message>
    <message>
        <source>&amp;Undo import</source>
        <translation>&amp;Отменить импорт</translation>
    </message>
    <message>
        <source>&amp;Undo download</source>
        <translation>&amp;Отменить загрузку</translation>
    </message>
    <message>
        <source>&amp;Undo apply order</source>
        <translation>&amp;Отменить применение порядка</translation>
    </message>
    <message>
        <source>&amp;Undo update transponders</source>
        <translation>&amp;Отменить обновление транспондеров</translation>
    </message>
    <message>
        <source>&amp;Undo delete duplicates</source>
        <translation>&amp;Отменить удаление дубликатов</translation>
    </message>
    <message>
        <source>&amp;Undo restore</source>
        <translation>&amp;Отменить восстановление</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>&amp;Повторить перемещение</translation>
    </message>
    <message>
        <source>&amp;Redo delete</source>
        <translation>&amp;Повторить удаление</translation>
    </message>
    <message>
        <source>&amp;Redo edit</source>
        <translation>&amp;Повторить правку</translation>
    </message>
    <message>
        <source>&amp;Redo import</source>
        <translation>&amp;Повторить импорт</translation>
    </message>
    <message>
        <source>&amp;Redo download</source>
        <translation>&amp;Повторить загрузку</translation>
    </message>
    <message>
        <source>&amp;Redo apply order</source>
        <translation>&amp;Повторить применение порядка</translation>
    </message>
    <message>
        <source>&amp;Redo update transponders</source>
        <translation>&amp;Повторить обновление транспондеров</translation>
    </message>
    <message>
        <source>&amp;Redo delete duplicates</source>
        <translation>&amp;Повторить удаление дубликатов</translation>
    </message>
    <message>
        <source>&amp;Redo restore</source>
        <translation>&amp;Повторить восстановление</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Списки</translation>
    </message>
    <message>
        <source>How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, SD/HD. The chosen group fills Lists.</source>
        <translation>Группировка каналов: SAT, Избранное, A-Z, FTA/CAS и, для ТВ, SD/HD. Выбранная группа заполняет «Списки».</translation>
    </message>
    <message>
        <source>The entries of the chosen group, such as its satellites or user lists. The chosen entry fills Channels.</source>
        <translation>Элементы выбранной группы, например её спутники или списки избранного. Выбранный элемент заполняет «Каналы».</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Character set of names without a selector:</source>
        <translation>Кодировка названий без указания кодировки:</translation>
    </message>
    <message>
        <source>User %1</source>
        <extracomment>An unnamed user list; %1 is its number (1 to 10).</extracomment>
        <translation>Избранное %1</translation>
    </message>
    <message>
        <source>print channel list</source>
        <translation>Печать списка каналов</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The printed channel list&apos;s title: %1 is the category (SAT, User, ...), %2 the entry.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Changes from %1 to the list shown:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Изменения в показанном списке по сравнению с %1:</translation>
    </message>
    <message>
        <source>Changes from %1 %2 (%3) to the list shown:</source>
        <extracomment>%1 is the receiver&apos;s address, %2 the date and time of the saved state, %3 what it was (downloaded, sent, unsent changes).</extracomment>
        <translation>Изменения в показанном списке по сравнению с %1 %2 (%3):</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>A&amp;dd channels from backup…</source>
        <translation>&amp;Добавить каналы из резервной копии…</translation>
    </message>
    <message>
        <source>&amp;Undo add channels</source>
        <translation>&amp;Отменить добавление каналов</translation>
    </message>
    <message>
        <source>&amp;Redo add channels</source>
        <translation>&amp;Повторить добавление каналов</translation>
    </message>
</context>
<context>
    <name>tt::OverwriteDialog</name>
    <message>
        <source>Overwrite</source>
        <extracomment>Window title of the question whether an existing file is replaced by the copy.</extracomment>
        <translation>Перезапись</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Перезаписать?</translation>
    </message>
    <message>
        <source>All overwrite</source>
        <extracomment>Choice: every further existing file is overwritten without asking.</extracomment>
        <translation>Перезаписать все</translation>
    </message>
    <message>
        <source>All skip</source>
        <extracomment>Choice: every further existing file is skipped without asking.</extracomment>
        <translation>Пропустить все</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>tt::PinDialog</name>
    <message>
        <source>Enter PIN</source>
        <translation>Введите PIN</translation>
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
        <translation>Всего:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tt::RenameDialog</name>
    <message>
        <source>Rename</source>
        <extracomment>The title of the dialog that renames a user list.</extracomment>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Название списка</translation>
    </message>
</context>
<context>
    <name>tt::SatListEditor</name>
    <message>
        <source>edit sat lists</source>
        <translation>Редактировать спутниковые списки</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Изменить транспондер</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавить транспондер</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Удалить транспондер</translation>
    </message>
    <message>
        <source>Update transponders…</source>
        <extracomment>Merges a satellites.xml file into the satellite&apos;s transponders.</extracomment>
        <translation>Обновить транспондеры…</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Изменить канал</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Добавить канал</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>Satellite :</source>
        <extracomment>Above the list of satellites; the count follows.</extracomment>
        <translation>Спутник:</translation>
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
        <translation>ТВ или радио</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Кодированный</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <extracomment>The title of the dialog that chooses a satellites.xml file.</extracomment>
        <translation>Список транспондеров</translation>
    </message>
</context>
<context>
    <name>tt::SatelliteDialog</name>
    <message>
        <source>Edit Satellite Info</source>
        <translation>Параметры спутника</translation>
    </message>
    <message>
        <source>Satellite Name :</source>
        <translation>Название спутника:</translation>
    </message>
    <message>
        <source>Position :</source>
        <extracomment>The satellite&apos;s orbital position, in degrees East or West.</extracomment>
        <translation>Позиция:</translation>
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
        <translation>Питание LNB:</translation>
    </message>
    <message>
        <source>Satelite position :</source>
        <extracomment>The position number stored in a DiSEqC motor (1 to 47).</extracomment>
        <translation>Позиция мотора:</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Short for East, after the orbital position.</extracomment>
        <translation>в.д.</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for West, after the orbital position.</extracomment>
        <translation>з.д.</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Полушарие</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tt::TransponderDialog</name>
    <message>
        <source>Add Transponder</source>
        <translation>Добавление транспондера</translation>
    </message>
    <message>
        <source>Edit Transponder Info</source>
        <translation>Параметры транспондера</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <extracomment>In MHz.</extracomment>
        <translation>Частота:</translation>
    </message>
    <message>
        <source>Symbol Rate :</source>
        <extracomment>In kS/s.</extracomment>
        <translation>Символьная скорость:</translation>
    </message>
    <message>
        <source>FEC :</source>
        <extracomment>Forward error correction: the delivery system and the code rate.</extracomment>
        <translation>FEC:</translation>
    </message>
    <message>
        <source>Polar :</source>
        <extracomment>Short for polarisation.</extracomment>
        <translation>Поляризация:</translation>
    </message>
    <message>
        <source>Pilot :</source>
        <extracomment>The DVB-S2 pilot symbols.</extracomment>
        <translation>Пилот:</translation>
    </message>
    <message>
        <source>Delivery system</source>
        <translation>Система вещания</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tt::TransponderImportDialog</name>
    <message>
        <source>satellites matched:</source>
        <translation>сопоставлено спутников:</translation>
    </message>
    <message>
        <source>satellites not in the database:</source>
        <translation>спутники, отсутствующие в базе:</translation>
    </message>
    <message>
        <source>transponders added:</source>
        <translation>добавлено транспондеров:</translation>
    </message>
    <message>
        <source>transponders changed:</source>
        <translation>изменено транспондеров:</translation>
    </message>
    <message>
        <source>transponders unchanged:</source>
        <translation>транспондеров без изменений:</translation>
    </message>
    <message>
        <source>transponders not in the file:</source>
        <translation>транспондеры, отсутствующие в файле:</translation>
    </message>
    <message>
        <source>transponders skipped:</source>
        <translation>пропущено транспондеров:</translation>
    </message>
    <message>
        <source>(no satellite)</source>
        <translation>(без спутника)</translation>
    </message>
    <message>
        <source>Transponders of %1 from %2:</source>
        <extracomment>%1 is the satellite with its position, %2 the file&apos;s name.</extracomment>
        <translation>Транспондеры %1 из %2:</translation>
    </message>
    <message>
        <source>Transponders from %1:</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Транспондеры из %1:</translation>
    </message>
    <message>
        <source>The new transponders do not fit. &quot;Apply changes only&quot; takes the changed ones; the new ones count as skipped (no room).</source>
        <translation>Новые транспондеры не помещаются. «Применить только изменения» берёт изменённые; новые считаются пропущенными (нет места).</translation>
    </message>
    <message>
        <source>The file has no satellite at %1.</source>
        <extracomment>%1 is an orbital position such as 19.2E.</extracomment>
        <translation>В файле нет спутника на позиции %1.</translation>
    </message>
    <message>
        <source>Transponder changes</source>
        <translation>Изменения транспондеров</translation>
    </message>
    <message>
        <source>Satellite / change</source>
        <translation>Спутник / изменение</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n добавлен</numerusform>
            <numerusform>%n добавлено</numerusform>
            <numerusform>%n добавлено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n изменён</numerusform>
            <numerusform>%n изменено</numerusform>
            <numerusform>%n изменено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not in the file</source>
        <translation>
            <numerusform>%n нет в файле</numerusform>
            <numerusform>%n нет в файле</numerusform>
            <numerusform>%n нет в файле</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n пропущен</numerusform>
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
        <translation>добавлен</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a transponder</comment>
        <translation>изменён</translation>
    </message>
    <message>
        <source>skipped</source>
        <comment>a transponder</comment>
        <translation>пропущен</translation>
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
        <translation>нет в файле</translation>
    </message>
    <message>
        <source>Apply changes only</source>
        <extracomment>A button: changes the transponders as the review shows.</extracomment>
        <translation>Применить только изменения</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>tt::UserListsEditorWindow</name>
    <message>
        <source>edit user lists</source>
        <translation>Редактировать списки избранного</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A button: renames the user list shown.</extracomment>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: saves the user lists and closes the window.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Список избранного</translation>
    </message>
    <message>
        <source>Channels from</source>
        <translation>Каналы из</translation>
    </message>
    <message>
        <source>User list channels</source>
        <translation>Каналы списка избранного</translation>
    </message>
    <message>
        <source>Channels to add</source>
        <translation>Каналы для добавления</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Добавить в список</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Убрать из списка</translation>
    </message>
    <message>
        <source>Add the selected channels to the list (or drag them onto it)</source>
        <translation>Добавить выбранные каналы в список (или перетащить их на него)</translation>
    </message>
    <message>
        <source>Remove the selected entries from the list</source>
        <translation>Убрать выбранные записи из списка</translation>
    </message>
</context>
</TS>
