<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>BackupFileChooser</name>
    <message>
        <source>Channel Backup File</source>
        <translation>Kanal yedek dosyası</translation>
    </message>
    <message>
        <source>Channel Backup File(*.ech)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.ech)&quot; as it is.</extracomment>
        <translation>Kanal yedek dosyası (*.ech)</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <translation>Transponder listesi</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Kanal listesi</translation>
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
        <translation>Tümü</translation>
    </message>
</context>
<context>
    <name>ChannelAddition</name>
    <message>
        <source>no transponder in that list</source>
        <translation>o listede transponder yok</translation>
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
        <translation>şifreli</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>kilitli</translation>
    </message>
    <message>
        <source>new</source>
        <translation>yeni</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Kilitli</translation>
    </message>
</context>
<context>
    <name>ChannelListPages</name>
    <message>
        <source>No.</source>
        <extracomment>Column heading: the channel&apos;s number.</extracomment>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column heading: TV or radio, SD or HD.</extracomment>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Column heading (noun): the channel&apos;s parental lock.</extracomment>
        <translation>Kilit</translation>
    </message>
</context>
<context>
    <name>Choice</name>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Whether the channel needs the PIN: not locked, locked.</extracomment>
        <translation>Kilitsiz</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Üniversal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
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
        <translation>Dikey (14V)</translation>
    </message>
    <message>
        <source>Horizontal(18V)</source>
        <translation>Yatay (18V)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yok say</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message numerus="yes">
        <source>channels added: %n</source>
        <extracomment>A count of the compare of two databases; the same plural rules for all ten.</extracomment>
        <translation>
            <numerusform>Eklenen kanal: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels removed: %n</source>
        <translation>
            <numerusform>Kaldırılan kanal: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels moved: %n</source>
        <translation>
            <numerusform>Taşınan kanal: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels renamed: %n</source>
        <translation>
            <numerusform>Yeniden adlandırılan kanal: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels changed: %n</source>
        <extracomment>Channels with another PID, service id, CA mask, type, lock or transponder.</extracomment>
        <translation>
            <numerusform>Değişen kanal: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders added: %n</source>
        <translation>
            <numerusform>Eklenen transponder: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders removed: %n</source>
        <translation>
            <numerusform>Kaldırılan transponder: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders changed: %n</source>
        <translation>
            <numerusform>Değişen transponder: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>satellites changed: %n</source>
        <translation>
            <numerusform>Değişen uydu: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>user lists changed: %n</source>
        <extracomment>User lists are the favourites lists 1 to 10.</extracomment>
        <translation>
            <numerusform>Değişen favori listesi: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 (%2 %3 sid %4)</source>
        <extracomment>A change line of the compare: + added, - removed, &gt; moved, ~ changed, = user list. Keep the sign first. %1 channel name, %2 orbital position (&quot;19.2E&quot;), %3 frequency/polarisation (&quot;10729/V&quot;), %4 service id.</extracomment>
        <translation>+ %1 (%2 %3, servis ID %4)</translation>
    </message>
    <message>
        <source>- %1 (%2 %3 sid %4)</source>
        <extracomment>%1 channel name, %2 orbital position, %3 frequency/polarisation, %4 service id.</extracomment>
        <translation>- %1 (%2 %3, servis ID %4)</translation>
    </message>
    <message>
        <source>&gt; %1: TV %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its TV channel number before, %3 after.</extracomment>
        <translation>&gt; %1: TV numarası %2 -&gt; %3</translation>
    </message>
    <message>
        <source>&gt; %1: radio %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its radio channel number before, %3 after.</extracomment>
        <translation>&gt; %1: radyo numarası %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %2: name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>%1 the channel&apos;s name before, %2 its name now (which also leads the line).</extracomment>
        <translation>~ %2: ad “%1” -&gt; “%2”</translation>
    </message>
    <message>
        <source>~ %1: service_id %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 the value before, %3 after (the same for the PIDs below).</extracomment>
        <translation>~ %1: servis ID %2 -&gt; %3</translation>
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
        <translation>~ %1: Ses PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pcr_pid %2 -&gt; %3</source>
        <translation>~ %1: PCR PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: cas_mask %2 -&gt; %3</source>
        <extracomment>The CA mask: which conditional access systems the channel uses.</extracomment>
        <translation>~ %1: CA maskesi %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: service_type %2 -&gt; %3</source>
        <extracomment>The service type as its number: 0 SDTV, 1 radio, 2 HDTV.</extracomment>
        <translation>~ %1: servis türü %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: lock %2 -&gt; %3</source>
        <extracomment>The parental lock as its number: 0 unlocked, 1 locked.</extracomment>
        <translation>~ %1: kilit %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: transponder %2 %3 -&gt; %4 %5</source>
        <extracomment>%1 channel name; %2 %3 the orbital position and frequency/polarisation of its transponder before, %4 %5 after (&quot;19.2E 10729/V -&gt; 13.0E 11034/V&quot;).</extracomment>
        <translation>~ %1: transponder %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <source>= list %1: %2</source>
        <extracomment>%1 the user (favourites) list&apos;s number, %2 what changed in it.</extracomment>
        <translation>= favori listesi %1: %2</translation>
    </message>
    <message>
        <source>+ transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation (&quot;10729/22000/V&quot;).</extracomment>
        <translation>+ transponder %1 %2</translation>
    </message>
    <message>
        <source>- transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation.</extracomment>
        <translation>- transponder %1 %2</translation>
    </message>
    <message>
        <source>~ %1 %2: frequency %3 -&gt; %4</source>
        <extracomment>%1 %2 the transponder as orbital position and frequency/polarisation (&quot;19.2E 11051/V&quot;); %3 the value before, %4 after (the same for the three below).</extracomment>
        <translation>~ %1 %2: frekans %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: symbol_rate %3 -&gt; %4</source>
        <translation>~ %1 %2: sembol oranı %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: fec %3 -&gt; %4</source>
        <translation>~ %1 %2: FEC %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: pilot %3 -&gt; %4</source>
        <translation>~ %1 %2: pilot %3 -&gt; %4</translation>
    </message>
    <message>
        <source>+ satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>+ uydu %1 (%2)</translation>
    </message>
    <message>
        <source>- satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>- uydu %1 (%2)</translation>
    </message>
    <message>
        <source>~ satellite %1 (%2): %3</source>
        <extracomment>%1 satellite name, %2 its orbital position, %3 what changed in it.</extracomment>
        <translation>~ uydu %1 (%2): %3</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>What changed in a user list or satellite: its name, %1 before, %2 after.</extracomment>
        <translation>ad “%1” -&gt; “%2”</translation>
    </message>
    <message>
        <source>TV part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s TV channels: %1 entries before, %2 after.</extracomment>
        <translation>TV bölümü kayıtları: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>radio part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s radio channels: %1 entries before, %2 after.</extracomment>
        <translation>radyo bölümü kayıtları: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>LNB %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s LNB: %1 type and %2 power before, %3 %4 after.</extracomment>
        <translation>LNB %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>22kHz %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s 22 kHz tone: %1 before, %2 after.</extracomment>
        <translation>22 kHz %1 -&gt; %2</translation>
    </message>
    <message>
        <source>DiSEqC %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s DiSEqC: %1 port and %2 DiSEqC 1.1 input before, %3 %4 after.</extracomment>
        <translation>DiSEqC %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>motor %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s motor position number: %1 before, %2 after.</extracomment>
        <translation>motor konumu %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: &quot;channels added: 3, channels moved: 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>Değişiklik yok.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>none</source>
        <extracomment>In the User lists column: the copy is in no user list.</extracomment>
        <translation>yok</translation>
    </message>
</context>
<context>
    <name>FieldDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel would.</extracomment>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Disk %1</source>
        <extracomment>%1 is the disk&apos;s number, for a partition with &quot;-&quot; and the partition&apos;s number (&quot;1-2&quot;).</extracomment>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>%1 Folder, %2 Files, %3</source>
        <extracomment>The line under a pane: %1 folders, %2 files, %3 the files&apos; total size.</extracomment>
        <translation>%1 klasör, %2 dosya, %3</translation>
    </message>
    <message>
        <source>Free Space : %1</source>
        <extracomment>%1 is the free space of the pane&apos;s disk (&quot;1.5 GB&quot;).</extracomment>
        <translation>Boş alan: %1</translation>
    </message>
    <message>
        <source>Free Space : unknown</source>
        <translation>Boş alan: bilinmiyor</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find channel</source>
        <translation>Kanal bul</translation>
    </message>
    <message>
        <source>Clear find field</source>
        <translation>Arama alanını temizle</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find as you type: %1 channels shown of %2 in the list.</extracomment>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation>Pencerelerin dili:</translation>
    </message>
</context>
<context>
    <name>MainWindowModel</name>
    <message>
        <source>SAT</source>
        <extracomment>Category: channels by satellite.</extracomment>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Category: the user lists.</extracomment>
        <translation>Favoriler</translation>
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
        <translation>Yeni</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>others</source>
        <extracomment>A-Z entry: names that start with no letter.</extracomment>
        <translation>diğer</translation>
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
        <translation>%2: en fazla %1!</translation>
    </message>
    <message>
        <source>No channel name!</source>
        <translation>Kanal adı yok!</translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation>Maks. karakter sayısı</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Bu ad zaten var!</translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation>Servis ID aralığı</translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation>PMT PID aralığı</translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation>Video PID aralığı</translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation>Ses PID aralığı</translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation>PCR PID aralığı</translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation>Maks. transponder sayısına ulaşıldı!</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Sınır</translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <extracomment>Shown after a transponder was added: a result (&quot;Transponder added.&quot;), not an instruction.</extracomment>
        <translation>Transponder eklendi.</translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation>Transponder ve kanalları silinsin mi?</translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation>Listedeki maks. kanal sayısına ulaşıldı!</translation>
    </message>
    <message>
        <source>Add channel.</source>
        <extracomment>Shown after a channel was added: a result (&quot;Channel added.&quot;), not an instruction.</extracomment>
        <translation>Kanal eklendi.</translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation>Kanal silinsin mi?</translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation>Uydu adı yok!</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>Konum aralığı</translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation>LNB frekansı yok!</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>LNB aralığı</translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation>Geçersiz konum no.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation>Konum zaten var!</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Frekans aralığı</translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation>Sembol oranı aralığı</translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation>FEC seçin!</translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation>Polarizasyon seçin!</translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation>Pilot seçin!</translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation>Transponder zaten var!</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>TV kanalları</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Radyo kanalları</translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation>Kanallar silinsin mi?</translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation>Yanlış PIN!</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>Bağlantı başarısız!</translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation>Sunucu bağlantısı kesildi!</translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation>USB bellek bağlantı hatası!</translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation>Dosya yazma hatası!</translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation>USB bellek bilgi hatası!</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>Veri hatası!</translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation>USB bellek boş alan hatası!</translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation>Sürüm uyuşmuyor!</translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation>Kanal verisi yok!</translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation>Dosya okuma hatası!</translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation>Önce STB&apos;yi güncelleyin!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Hata!</translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation>VLC&apos;yi yükleyin!</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>Programdan çıkılsın mı?</translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation>STB güncellensin mi?</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>Güncelleme hatası!</translation>
    </message>
    <message>
        <source>Update STB</source>
        <extracomment>Shown after a successful update: a result (&quot;STB updated&quot;), not the menu command.</extracomment>
        <translation>STB güncellendi</translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation>Dosya açma hatası!</translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation>Veriler dışa aktarıldı!</translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation>Kanal numarası aralığı</translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation>Yeni ad girin.</translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation>Bağlı USB bellek yok!</translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation>Dosya seçin!</translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation>Disk dolu!</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>İptal edilsin mi?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Dosyanın üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation>Dosya yok!</translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation>Dosya üzerine yazma hatası!</translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation>Gönderme hatası!</translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation>Alma hatası!</translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation>Klasör ve dosyalar silinsin mi?</translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation>Klasör silinemedi!</translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation>Dosya silinemedi!</translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation>Karakter desteklenmiyor!</translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation>XML hatası!</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Çift kanal bulunamadı.</translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation>Ad desteklenmiyor!</translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation>Bazı adlar atlandı!</translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation>Boş alan bilinmiyor!</translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation>Dosyalar kopyalanmadı!</translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation>Oynatıcı başlatılamadı!</translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation>Geçmiş kaydedilmedi!</translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <extracomment>After an update the receiver was read back: the data it holds differ from what was sent.</extracomment>
        <translation>Alıcıdaki veriler farklı!</translation>
    </message>
    <message>
        <source>%1 needed, %2 free</source>
        <extracomment>%1 is the size of the files to copy, %2 the free space on the other side (&quot;1.5 GB&quot;).</extracomment>
        <translation>Gereken %1, boş %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of files: %1 more were not listed.</extracomment>
        <translation>ve %1 tane daha</translation>
    </message>
    <message>
        <source>Characters that cannot be sent: %1</source>
        <extracomment>%1 lists the characters of a file name, control characters as &quot;0x0A&quot;.</extracomment>
        <translation>Gönderilemeyen karakterler: %1</translation>
    </message>
    <message>
        <source>%1 MB/s · %2 left</source>
        <extracomment>A copy&apos;s speed: %1 megabytes per second, %2 the time still needed (&quot;3:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 MB/sn · %2 kaldı</translation>
    </message>
    <message>
        <source>The receiver shows a line feed, tab or other control character of this name as &quot;?&quot;, so the file cannot be asked for by its name.</source>
        <translation>Alıcı bu addaki satır sonu, sekme veya diğer denetim karakterlerini &quot;?&quot; olarak gösterir; bu yüzden dosya adıyla istenemez.</translation>
    </message>
    <message>
        <source>Copy anyway?</source>
        <translation>Yine de kopyalansın mı?</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A message line &quot;label : value&quot;, with the colon as the language writes it after a label (&quot;%1: %2&quot; where no space goes before a colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Max. no. of satellites reached!</source>
        <translation>Maks. uydu sayısına ulaşıldı!</translation>
    </message>
    <message>
        <source>Delete this history entry?</source>
        <translation>Bu geçmiş kaydı silinsin mi?</translation>
    </message>
    <message>
        <source>%1, downloaded from %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, %2 alıcısından indirildi</translation>
    </message>
    <message>
        <source>%1, sent to %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, %2 alıcısına gönderildi</translation>
    </message>
    <message>
        <source>%1, unsent changes of %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address or &quot;imported&quot;.</extracomment>
        <translation>%1, %2 için gönderilmemiş değişiklikler</translation>
    </message>
    <message>
        <source>It is the newest state downloaded from this receiver.</source>
        <translation>Bu alıcıdan indirilen en yeni durumdur.</translation>
    </message>
    <message>
        <source>It is the newest state sent to this receiver.</source>
        <translation>Bu alıcıya gönderilen en yeni durumdur.</translation>
    </message>
    <message>
        <source>Among them is the newest state downloaded from or sent to a receiver.</source>
        <translation>Aralarında bir alıcıdan indirilen veya ona gönderilen en yeni durum var.</translation>
    </message>
    <message>
        <source>History entry changed!</source>
        <translation>Geçmiş kaydı değişti!</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:</source>
        <translation>
            <numerusform>%n dosya kopyalanmadı:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) of the listing cannot be files and were left out:</source>
        <translation>
            <numerusform>Listedeki %n ad dosya adı olamaz, atlandı:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ</source>
        <extracomment>After a checked update, per file of the receiver&apos;s database: %1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1: %n bayt farklı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n history entries?</source>
        <extracomment>Asked before deleting several history entries (2 or more).</extracomment>
        <translation>
            <numerusform>%n geçmiş kaydı silinsin mi?</numerusform>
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
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
</context>
<context>
    <name>ReceiverHistory</name>
    <message>
        <source>downloaded</source>
        <translation>indirildi</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gönderildi</translation>
    </message>
    <message>
        <source>unsent</source>
        <translation>gönderilmedi</translation>
    </message>
    <message>
        <source>unsent changes</source>
        <translation>gönderilmemiş değişiklikler</translation>
    </message>
    <message>
        <source>satellites added or removed</source>
        <translation>uydu eklendi veya kaldırıldı</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>değişiklik yok</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>hasarlı</translation>
    </message>
    <message>
        <source>not the size of a backup file</source>
        <translation>yedek dosyası boyutunda değil</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>yedek dosyası değil</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>differs in bytes only</source>
        <translation>yalnızca baytlarda farklı</translation>
    </message>
</context>
<context>
    <name>ReportWidgets</name>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>SatEditorIcons</name>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>radyo</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>şifreli</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>kilitli</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message numerus="yes">
        <source>%n Byte</source>
        <extracomment>A size in bytes, in the plural form the count needs.</extracomment>
        <translation>
            <numerusform>%n bayt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>%1: not supported by this receiver</source>
        <extracomment>%1 is a modulation or a delivery system with its code rate, such as &quot;DVB-S2 8PSK 9/10&quot;.</extracomment>
        <translation>%1: bu alıcı desteklemiyor</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>frekans yok</translation>
    </message>
    <message>
        <source>no symbol rate</source>
        <translation>sembol oranı yok</translation>
    </message>
    <message>
        <source>no polarization</source>
        <translation>polarizasyon yok</translation>
    </message>
    <message>
        <source>a value that is not a number</source>
        <translation>sayı olmayan bir değer</translation>
    </message>
    <message>
        <source>polarization %1: not a known polarization</source>
        <translation>polarizasyon %1: bilinmeyen polarizasyon</translation>
    </message>
    <message>
        <source>system %1: not supported by this receiver</source>
        <translation>sistem %1: bu alıcı desteklemiyor</translation>
    </message>
    <message>
        <source>modulation %1: not a known modulation</source>
        <translation>modülasyon %1: bilinmeyen modülasyon</translation>
    </message>
    <message>
        <source>DVB-S2 with FEC auto: not supported by this receiver</source>
        <translation>FEC otomatik ile DVB-S2: bu alıcı desteklemiyor</translation>
    </message>
    <message>
        <source>fec_inner %1: not a known FEC</source>
        <translation>fec_inner %1: bilinmeyen FEC</translation>
    </message>
    <message>
        <source>frequency %1 MHz: below 1000</source>
        <translation>frekans %1 MHz: 1000&apos;in altında</translation>
    </message>
    <message>
        <source>frequency %1 MHz: above 65535</source>
        <translation>frekans %1 MHz: 65535&apos;in üstünde</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: below 1000</source>
        <translation>sembol oranı %1 kS/s: 1000&apos;in altında</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: above 65535</source>
        <translation>sembol oranı %1 kS/s: 65535&apos;in üstünde</translation>
    </message>
    <message>
        <source>not receivable with this LNB</source>
        <translation>bu LNB ile alınamaz</translation>
    </message>
    <message>
        <source>repeats an earlier transponder of the file</source>
        <translation>dosyadaki önceki bir transponderin tekrarı</translation>
    </message>
    <message>
        <source>no room</source>
        <translation>yer yok</translation>
    </message>
    <message>
        <source>left out: changes only</source>
        <translation>atlandı: yalnızca değişiklikler</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Receiver verified</source>
        <translation>Alıcı doğrulandı</translation>
    </message>
    <message>
        <source>Could not verify</source>
        <translation>Doğrulanamadı</translation>
    </message>
</context>
<context>
    <name>tt::AddChannelsDialog</name>
    <message>
        <source>Channels of %1 that the list shown lacks:</source>
        <extracomment>%1 names the backup file or the history entry.</extracomment>
        <translation>%1 içinde olup gösterilen listede olmayan kanallar:</translation>
    </message>
    <message>
        <source>Missing:</source>
        <extracomment>Counts above the list: channels missing, ticked, and how many of the ticked fit.</extracomment>
        <translation>Eksik:</translation>
    </message>
    <message>
        <source>Ticked:</source>
        <translation>İşaretli:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Sığan:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Bul:</translation>
    </message>
    <message>
        <source>Name, satellite or transponder</source>
        <translation>Ad, uydu veya transponder</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>&amp;Tümünü işaretle</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>İşaretleri &amp;kaldır</translation>
    </message>
    <message>
        <source>Missing channels</source>
        <translation>Eksik kanallar</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Favori listeleri</translation>
    </message>
    <message>
        <source>Cannot be added</source>
        <translation>Eklenemez</translation>
    </message>
    <message>
        <source>Also put them in their &amp;user lists</source>
        <translation>Onları &amp;favori listelerine de koy</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
</context>
<context>
    <name>tt::ApplyOrderDialog</name>
    <message>
        <source>matched by service:</source>
        <translation>servis ID&apos;ye göre eşleşen:</translation>
    </message>
    <message>
        <source>matched by name:</source>
        <translation>ada göre eşleşen:</translation>
    </message>
    <message>
        <source>not in the reference:</source>
        <translation>referansta olmayan:</translation>
    </message>
    <message>
        <source>reference channels not found:</source>
        <translation>bulunamayan referans kanallar:</translation>
    </message>
    <message>
        <source>The channel list matched against %1:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>%1 ile eşleştirilen kanal listesi:</translation>
    </message>
    <message>
        <source>&amp;Not in the reference (they go to the end):</source>
        <translation>&amp;Referansta olmayanlar (sona eklenir):</translation>
    </message>
    <message>
        <source>Reference channels not &amp;found:</source>
        <translation>&amp;Bulunamayan referans kanallar:</translation>
    </message>
    <message>
        <source>Also take the user lists and their names</source>
        <translation>Favori listelerini ve adlarını da al</translation>
    </message>
</context>
<context>
    <name>tt::BusyWindow</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>tt::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Değişiklikler</translation>
    </message>
</context>
<context>
    <name>tt::ChangesQuestion</name>
    <message>
        <source>Changes</source>
        <translation>Değişiklikler</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Değişiklikleri gizle</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Değişiklikleri göster</translation>
    </message>
</context>
<context>
    <name>tt::ChannelDialog</name>
    <message>
        <source>Add Channel</source>
        <translation>Kanal ekle</translation>
    </message>
    <message>
        <source>Edit Channel Info</source>
        <translation>Kanal bilgilerini düzenle</translation>
    </message>
    <message>
        <source>Channel name :</source>
        <translation>Kanal adı:</translation>
    </message>
    <message>
        <source>Channel type :</source>
        <translation>Kanal türü:</translation>
    </message>
    <message>
        <source>Service ID :</source>
        <translation>Servis ID:</translation>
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
        <translation>Ses PID:</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <extracomment>PID: the packet identifier of the programme clock reference.</extracomment>
        <translation>PCR PID:</translation>
    </message>
    <message>
        <source>Lock :</source>
        <extracomment>A noun: whether the channel is locked behind the PIN.</extracomment>
        <translation>Kilit:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>tt::ChannelNumberDialog</name>
    <message>
        <source>channel number display</source>
        <translation>Kanal numarası gösterimi</translation>
    </message>
    <message>
        <source>channel number display : </source>
        <translation>Kanal numarası gösterimi: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>tt::ConnectDialog</name>
    <message>
        <source>Connect</source>
        <comment>title</comment>
        <extracomment>Window title of the dialog that asks for the receiver&apos;s address.</extracomment>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>IP adresi:</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>button</comment>
        <extracomment>Button: connect to the receiver.</extracomment>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>tt::DeleteDirectoryWindow</name>
    <message>
        <source>Delete directory...</source>
        <translation>Klasör siliniyor...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Siliniyor...</translation>
    </message>
</context>
<context>
    <name>tt::DiskSelectDialog</name>
    <message>
        <source>Disk</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; names.</extracomment>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; sizes.</extracomment>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Disk seç</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Diskler</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Button: mounts the selected disk.</extracomment>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: closes the window without choosing a disk.</extracomment>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>tt::DuplicatesDialog</name>
    <message>
        <source>Duplicate channels</source>
        <translation>Çift kanallar</translation>
    </message>
    <message>
        <source>Channel (satellite, transponder, service id)</source>
        <translation>Kanal (uydu, transponder, servis ID)</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>column</comment>
        <extracomment>The channel&apos;s number in the list.</extracomment>
        <translation>Numara</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Favori listeleri</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Çiftleri sil</translation>
    </message>
    <message>
        <source>%1; %2, the copy ticked in each group kept:</source>
        <extracomment>The heading of the duplicates: %1 how many channels have copies (&quot;3 channels with duplicates&quot;), %2 how many copies would go (&quot;4 copies would be deleted&quot;).</extracomment>
        <translation>%1; %2, her gruptaki işaretli kopya kalacak:</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) with duplicates</source>
        <translation>
            <numerusform>Çift kopyası olan %n kanal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copy(ies) would be deleted</source>
        <translation>
            <numerusform>%n kopya silinecek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::FileBrowserWindow</name>
    <message>
        <source>folder</source>
        <extracomment>What a screen reader says of the folder image in a row of the file browser.</extracomment>
        <translation>klasör</translation>
    </message>
    <message>
        <source>File</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; names.</extracomment>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; sizes.</extracomment>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a disk&apos;s label (&quot;Disk 1-2&quot;), %2 its size (&quot;64 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Dosya tarayıcısı</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>The button that chooses the folder on the PC shown in the left pane.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Choose the PC folder</source>
        <translation>PC klasörünü seçin</translation>
    </message>
    <message>
        <source>Choose PC folder</source>
        <translation>PC klasörü seç</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>PC klasörü</translation>
    </message>
    <message>
        <source>STB folder</source>
        <extracomment>STB: the satellite receiver.</extracomment>
        <translation>STB klasörü</translation>
    </message>
    <message>
        <source>Receiver disk</source>
        <translation>Alıcı diski</translation>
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
        <translation>Seçili satırları STB&apos;den PC&apos;ye kopyala</translation>
    </message>
    <message>
        <source>Copy the selected rows from the PC to the STB</source>
        <translation>Seçili satırları PC&apos;den STB&apos;ye kopyala</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>PC&apos;ye kopyala</translation>
    </message>
    <message>
        <source>Copy to STB</source>
        <translation>STB&apos;ye kopyala</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>List both folders again (F5)</source>
        <translation>İki klasörü yeniden listele (F5)</translation>
    </message>
    <message>
        <source>Playing %1…</source>
        <extracomment>%1 is the name of the file being played.</extracomment>
        <translation>%1 oynatılıyor…</translation>
    </message>
    <message>
        <source>Playing… (the receiver is busy)</source>
        <translation>Oynatılıyor… (alıcı meşgul)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Klasör seç</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Yeni ad:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Klasör adı:</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>name of a new folder</comment>
        <extracomment>The name a new folder is offered with.</extracomment>
        <translation>Yeni klasör</translation>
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
            <numerusform>%n klasör</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n dosya</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>What a screen reader says of a file&apos;s row in its first column.</extracomment>
        <translation>dosya</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>column</comment>
        <extracomment>Column title of the images that tell folders from files (narrow: keep it short).</extracomment>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; dates of last change.</extracomment>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Copy to &amp;STB</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>&amp;STB&apos;ye kopyala</translation>
    </message>
    <message>
        <source>Copy to &amp;PC</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>&amp;PC&apos;ye kopyala</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Popup entry: deletes the selected rows; the letter after &amp; chooses it.</extracomment>
        <translation>S&amp;il</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>Popup entry: renames the selected row; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Yeniden adlandır</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <extracomment>Popup entry: plays the selected recording with the player; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Oynat</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <comment>popup entry</comment>
        <extracomment>Popup entry: makes a folder; the letter after &amp; chooses it.</extracomment>
        <translation>Yeni &amp;klasör</translation>
    </message>
    <message>
        <source>PC files, %1</source>
        <extracomment>A screen reader&apos;s name of the left pane: %1 is the PC folder it shows.</extracomment>
        <translation>PC dosyaları, %1</translation>
    </message>
    <message>
        <source>STB files, %1</source>
        <extracomment>A screen reader&apos;s name of the right pane: %1 is the STB folder it shows (&quot;/Movies&quot;).</extracomment>
        <translation>STB dosyaları, %1</translation>
    </message>
    <message>
        <source>Copying to PC</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>PC&apos;ye kopyalanıyor</translation>
    </message>
    <message>
        <source>Copying to STB</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>STB&apos;ye kopyalanıyor</translation>
    </message>
    <message>
        <source>Deleting</source>
        <extracomment>The busy window&apos;s name while rows are deleted on the STB, for a screen reader.</extracomment>
        <translation>Siliniyor</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <extracomment>The delete question for one file; %1 is its name in quotes.</extracomment>
        <translation>%1 dosyası silinsin mi?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many files (&quot;3 files&quot;).</extracomment>
        <translation>
            <numerusform>%n dosya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many folders (&quot;1 folder&quot;).</extracomment>
        <translation>
            <numerusform>%n klasör</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>The delete question for files only; %1 is how many (&quot;3 files&quot;).</extracomment>
        <translation>%1 silinsin mi?</translation>
    </message>
    <message>
        <source>Delete %1 and %2?</source>
        <extracomment>The delete question for files and folders: %1 how many files, %2 how many folders.</extracomment>
        <translation>%1 ve %2 silinsin mi?</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a row&apos;s new name.</extracomment>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a new folder&apos;s name.</extracomment>
        <translation>Yeni klasör</translation>
    </message>
</context>
<context>
    <name>tt::HistoryDialog</name>
    <message>
        <source>States of the receivers, newest first:</source>
        <translation>Alıcıların durumları, en yenisi önce:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Alıcı</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>What a saved state is: downloaded, sent or unsent changes.</extracomment>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <source>Changes from the entry before</source>
        <translation>Önceki kayda göre değişiklikler</translation>
    </message>
    <message>
        <source>Compare with current</source>
        <translation>Güncel durumla karşılaştır</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Dışa aktar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Add channels from this entry…</source>
        <translation>Bu kayıttan kanal ekle…</translation>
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
            <numerusform>%1 (%n bayt)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::Ipv4Edit</name>
    <message>
        <source>Address part %1 of 4</source>
        <extracomment>%1 is the part&apos;s place in the address (1 to 4).</extracomment>
        <translation>Adres bölümü %1/4</translation>
    </message>
</context>
<context>
    <name>tt::MainWindow</name>
    <message>
        <source>TV Channels</source>
        <translation>TV kanalları</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>Radyo kanalları</translation>
    </message>
    <message>
        <source>&amp;connect to STB</source>
        <translation>STB&apos;ye &amp;bağlan</translation>
    </message>
    <message>
        <source>&amp;update STB</source>
        <translation>STB&apos;yi &amp;güncelle</translation>
    </message>
    <message>
        <source>&amp;export data</source>
        <translation>Verileri &amp;dışa aktar</translation>
    </message>
    <message>
        <source>&amp;import data</source>
        <translation>Verileri &amp;içe aktar</translation>
    </message>
    <message>
        <source>&amp;apply order from backup…</source>
        <translation>Yedekteki sıralamayı &amp;uygula…</translation>
    </message>
    <message>
        <source>c&amp;ompare with backup…</source>
        <translation>Yedekle ka&amp;rşılaştır…</translation>
    </message>
    <message>
        <source>Histor&amp;y…</source>
        <translation>Geç&amp;miş…</translation>
    </message>
    <message>
        <source>update &amp;transponders from satellites.xml…</source>
        <translation>satellites.xml&apos;den &amp;transponderleri güncelle…</translation>
    </message>
    <message>
        <source>export &amp;satellites.xml…</source>
        <translation>&amp;satellites.xml dışa aktar…</translation>
    </message>
    <message>
        <source>&amp;print channel list…</source>
        <translation>Kanal listesini &amp;yazdır…</translation>
    </message>
    <message>
        <source>export c&amp;hannel list…</source>
        <translation>Kanal listesini dışa &amp;aktar…</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>edit user &amp;lists</source>
        <translation>&amp;Favori listelerini düzenle</translation>
    </message>
    <message>
        <source>edit &amp;sat lists</source>
        <translation>&amp;Uydu listelerini düzenle</translation>
    </message>
    <message>
        <source>&amp;Find duplicates…</source>
        <translation>Çift kanalları &amp;bul…</translation>
    </message>
    <message>
        <source>file &amp;browser</source>
        <translation>Dosya &amp;tarayıcısı</translation>
    </message>
    <message>
        <source>channel &amp;number display</source>
        <translation>Kanal &amp;numarası gösterimi</translation>
    </message>
    <message>
        <source>&amp;Character set…</source>
        <translation>&amp;Karakter kümesi…</translation>
    </message>
    <message>
        <source>Lan&amp;guage…</source>
        <translation>&amp;Dil…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Geri al: taşıma</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>&amp;Geri al: silme</translation>
    </message>
    <message>
        <source>&amp;Undo edit</source>
        <translation>&amp;Geri al: düzenleme</translation>
    </message>
    <message>
        <source>&amp;Undo import</source>
        <translation>&amp;Geri al: içe aktarma</translation>
    </message>
    <message>
        <source>&amp;Undo download</source>
        <translation>&amp;Geri al: indirme</translation>
    </message>
    <message>
        <source>&amp;Undo apply order</source>
        <translation>&amp;Geri al: sıralama uygulama</translation>
    </message>
    <message>
        <source>&amp;Undo update transponders</source>
        <translation>&amp;Geri al: transponder güncelleme</translation>
    </message>
    <message>
        <source>&amp;Undo delete duplicates</source>
        <translation>&amp;Geri al: çift kanal silme</translation>
    </message>
    <message>
        <source>&amp;Undo restore</source>
        <translation>&amp;Geri al: geri yükleme</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>&amp;Yinele: taşıma</translation>
    </message>
    <message>
        <source>&amp;Redo delete</source>
        <translation>&amp;Yinele: silme</translation>
    </message>
    <message>
        <source>&amp;Redo edit</source>
        <translation>&amp;Yinele: düzenleme</translation>
    </message>
    <message>
        <source>&amp;Redo import</source>
        <translation>&amp;Yinele: içe aktarma</translation>
    </message>
    <message>
        <source>&amp;Redo download</source>
        <translation>&amp;Yinele: indirme</translation>
    </message>
    <message>
        <source>&amp;Redo apply order</source>
        <translation>&amp;Yinele: sıralama uygulama</translation>
    </message>
    <message>
        <source>&amp;Redo update transponders</source>
        <translation>&amp;Yinele: transponder güncelleme</translation>
    </message>
    <message>
        <source>&amp;Redo delete duplicates</source>
        <translation>&amp;Yinele: çift kanal silme</translation>
    </message>
    <message>
        <source>&amp;Redo restore</source>
        <translation>&amp;Yinele: geri yükleme</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listeler</translation>
    </message>
    <message>
        <source>How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, SD/HD. The chosen group fills Lists.</source>
        <translation>Kanalların gruplanışı: Uydu, Favoriler, A-Z, FTA/CAS ve TV için SD/HD. Seçilen grup, Listeler bölümünü doldurur.</translation>
    </message>
    <message>
        <source>The entries of the chosen group, such as its satellites or user lists. The chosen entry fills Channels.</source>
        <translation>Seçilen grubun girişleri, örneğin uyduları veya favori listeleri. Seçilen giriş, Kanallar bölümünü doldurur.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>Character set of names without a selector:</source>
        <translation>Seçicisi olmayan adların karakter kümesi:</translation>
    </message>
    <message>
        <source>User %1</source>
        <extracomment>An unnamed user list; %1 is its number (1 to 10).</extracomment>
        <translation>Favori %1</translation>
    </message>
    <message>
        <source>print channel list</source>
        <translation>Kanal listesini yazdır</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The printed channel list&apos;s title: %1 is the category (SAT, User, ...), %2 the entry.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Changes from %1 to the list shown:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>%1 ile gösterilen liste arasındaki değişiklikler:</translation>
    </message>
    <message>
        <source>Changes from %1 %2 (%3) to the list shown:</source>
        <extracomment>%1 is the receiver&apos;s address, %2 the date and time of the saved state, %3 what it was (downloaded, sent, unsent changes).</extracomment>
        <translation>%1 %2 (%3) ile gösterilen liste arasındaki değişiklikler:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>A&amp;dd channels from backup…</source>
        <translation>Yedekten kanal &amp;ekle…</translation>
    </message>
    <message>
        <source>&amp;Undo add channels</source>
        <translation>&amp;Geri al: kanal ekleme</translation>
    </message>
    <message>
        <source>&amp;Redo add channels</source>
        <translation>&amp;Yinele: kanal ekleme</translation>
    </message>
</context>
<context>
    <name>tt::OverwriteDialog</name>
    <message>
        <source>Overwrite</source>
        <extracomment>Window title of the question whether an existing file is replaced by the copy.</extracomment>
        <translation>Üzerine yaz</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>All overwrite</source>
        <extracomment>Choice: every further existing file is overwritten without asking.</extracomment>
        <translation>Tümünün üzerine yaz</translation>
    </message>
    <message>
        <source>All skip</source>
        <extracomment>Choice: every further existing file is skipped without asking.</extracomment>
        <translation>Tümünü atla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>tt::PinDialog</name>
    <message>
        <source>Enter PIN</source>
        <translation>PIN girin</translation>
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
        <translation>Dosya:</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>The bar of the whole copy run.</extracomment>
        <translation>Toplam:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>tt::RenameDialog</name>
    <message>
        <source>Rename</source>
        <extracomment>The title of the dialog that renames a user list.</extracomment>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Liste adı</translation>
    </message>
</context>
<context>
    <name>tt::SatListEditor</name>
    <message>
        <source>edit sat lists</source>
        <translation>Uydu listelerini düzenle</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder düzenle</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder ekle</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder sil</translation>
    </message>
    <message>
        <source>Update transponders…</source>
        <extracomment>Merges a satellites.xml file into the satellite&apos;s transponders.</extracomment>
        <translation>Transponderleri güncelle…</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Kanal düzenle</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal ekle</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanal sil</translation>
    </message>
    <message>
        <source>Satellite :</source>
        <extracomment>Above the list of satellites; the count follows.</extracomment>
        <translation>Uydu:</translation>
    </message>
    <message>
        <source>Transponder :</source>
        <extracomment>Above the list of transponders; the count follows.</extracomment>
        <translation>Transponder:</translation>
    </message>
    <message>
        <source>Channel :</source>
        <extracomment>Above the list of channels; the count follows.</extracomment>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>TV or radio</source>
        <translation>TV veya radyo</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <extracomment>The title of the dialog that chooses a satellites.xml file.</extracomment>
        <translation>Transponder listesi</translation>
    </message>
</context>
<context>
    <name>tt::SatelliteDialog</name>
    <message>
        <source>Edit Satellite Info</source>
        <translation>Uydu bilgilerini düzenle</translation>
    </message>
    <message>
        <source>Satellite Name :</source>
        <translation>Uydu adı:</translation>
    </message>
    <message>
        <source>Position :</source>
        <extracomment>The satellite&apos;s orbital position, in degrees East or West.</extracomment>
        <translation>Konum:</translation>
    </message>
    <message>
        <source>LNB :</source>
        <translation>LNB:</translation>
    </message>
    <message>
        <source>22 KHz :</source>
        <extracomment>The 22 kHz tone the receiver sends to the LNB.</extracomment>
        <translation>22 kHz:</translation>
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
        <translation>LNB gücü:</translation>
    </message>
    <message>
        <source>Satelite position :</source>
        <extracomment>The position number stored in a DiSEqC motor (1 to 47).</extracomment>
        <translation>Motor konumu:</translation>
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
        <translation>Yarımküre</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>tt::TransponderDialog</name>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder ekle</translation>
    </message>
    <message>
        <source>Edit Transponder Info</source>
        <translation>Transponder bilgilerini düzenle</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <extracomment>In MHz.</extracomment>
        <translation>Frekans:</translation>
    </message>
    <message>
        <source>Symbol Rate :</source>
        <extracomment>In kS/s.</extracomment>
        <translation>Sembol oranı:</translation>
    </message>
    <message>
        <source>FEC :</source>
        <extracomment>Forward error correction: the delivery system and the code rate.</extracomment>
        <translation>FEC:</translation>
    </message>
    <message>
        <source>Polar :</source>
        <extracomment>Short for polarisation.</extracomment>
        <translation>Polarizasyon:</translation>
    </message>
    <message>
        <source>Pilot :</source>
        <extracomment>The DVB-S2 pilot symbols.</extracomment>
        <translation>Pilot:</translation>
    </message>
    <message>
        <source>Delivery system</source>
        <translation>Yayın sistemi</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>tt::TransponderImportDialog</name>
    <message>
        <source>satellites matched:</source>
        <translation>eşleşen uydular:</translation>
    </message>
    <message>
        <source>satellites not in the database:</source>
        <translation>veritabanında olmayan uydular:</translation>
    </message>
    <message>
        <source>transponders added:</source>
        <translation>eklenen transponderler:</translation>
    </message>
    <message>
        <source>transponders changed:</source>
        <translation>değişen transponderler:</translation>
    </message>
    <message>
        <source>transponders unchanged:</source>
        <translation>değişmeyen transponderler:</translation>
    </message>
    <message>
        <source>transponders not in the file:</source>
        <translation>dosyada olmayan transponderler:</translation>
    </message>
    <message>
        <source>transponders skipped:</source>
        <translation>atlanan transponderler:</translation>
    </message>
    <message>
        <source>(no satellite)</source>
        <translation>(uydu yok)</translation>
    </message>
    <message>
        <source>Transponders of %1 from %2:</source>
        <extracomment>%1 is the satellite with its position, %2 the file&apos;s name.</extracomment>
        <translation>%2 içindeki %1 transponderleri:</translation>
    </message>
    <message>
        <source>Transponders from %1:</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1 içindeki transponderler:</translation>
    </message>
    <message>
        <source>The new transponders do not fit. &quot;Apply changes only&quot; takes the changed ones; the new ones count as skipped (no room).</source>
        <translation>Yeni transponderler sığmıyor. &quot;Yalnızca değişiklikleri uygula&quot; değişenleri alır; yeniler atlanmış sayılır (yer yok).</translation>
    </message>
    <message>
        <source>The file has no satellite at %1.</source>
        <extracomment>%1 is an orbital position such as 19.2E.</extracomment>
        <translation>Dosyada %1 konumunda uydu yok.</translation>
    </message>
    <message>
        <source>Transponder changes</source>
        <translation>Transponder değişiklikleri</translation>
    </message>
    <message>
        <source>Satellite / change</source>
        <translation>Uydu / değişiklik</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n eklendi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n değişti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not in the file</source>
        <translation>
            <numerusform>%n dosyada yok</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n atlandı</numerusform>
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
        <translation>eklendi</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a transponder</comment>
        <translation>değişti</translation>
    </message>
    <message>
        <source>skipped</source>
        <comment>a transponder</comment>
        <translation>atlandı</translation>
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
        <translation>dosyada yok</translation>
    </message>
    <message>
        <source>Apply changes only</source>
        <extracomment>A button: changes the transponders as the review shows.</extracomment>
        <translation>Yalnızca değişiklikleri uygula</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
</context>
<context>
    <name>tt::UserListsEditorWindow</name>
    <message>
        <source>edit user lists</source>
        <translation>Favori listelerini düzenle</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A button: renames the user list shown.</extracomment>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: saves the user lists and closes the window.</extracomment>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Favori listesi</translation>
    </message>
    <message>
        <source>Channels from</source>
        <translation>Kanal kaynağı</translation>
    </message>
    <message>
        <source>User list channels</source>
        <translation>Favori listesindeki kanallar</translation>
    </message>
    <message>
        <source>Channels to add</source>
        <translation>Eklenecek kanallar</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Listeye ekle</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Listeden çıkar</translation>
    </message>
    <message>
        <source>Add the selected channels to the list (or drag them onto it)</source>
        <translation>Seçili kanalları listeye ekle (veya listeye sürükleyin)</translation>
    </message>
    <message>
        <source>Remove the selected entries from the list</source>
        <translation>Seçili girişleri listeden çıkar</translation>
    </message>
</context>
</TS>
